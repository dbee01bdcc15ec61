#include "platform/base/Runtime.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/world/Transform.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {
namespace {

// State types that note their own end in a journal the test owns.
struct Journal {
  std::vector<std::string> ended;
};
Journal* g_journal = nullptr;

template <int N>
struct Noted {
  int value = N;
  ~Noted() {
    if (g_journal) g_journal->ended.push_back("state " + std::to_string(N));
  }
};

// A state that, as it goes, reads one made before it and asks for one not made yet.
struct Dependent {
  ~Dependent() {
    Runtime& runtime = Runtime::Current();
    if (g_journal)
      g_journal->ended.push_back("dependent read " + std::to_string(runtime.State<Noted<1>>().value));
    runtime.State<Noted<3>>();
  }
};

TEST(RuntimeTest, EachRuntimeKeepsItsOwnStateAndTheInnermostIsCurrent) {
  Runtime& outer = Runtime::Current();
  outer.State<Noted<1>>().value = 10;
  EXPECT_EQ(outer.FindState<Noted<2>>(), nullptr) << "nothing is made by a find";
  {
    Runtime inner;
    EXPECT_EQ(&Runtime::Current(), &inner);
    EXPECT_EQ(inner.FindState<Noted<1>>(), nullptr);
    EXPECT_EQ(inner.State<Noted<1>>().value, 1) << "default-made on first use";
    inner.State<Noted<2>>().value = 20;
    EXPECT_EQ(&inner.State<Noted<2>>(), inner.FindState<Noted<2>>()) << "the same state every time";
  }
  EXPECT_EQ(&Runtime::Current(), &outer);
  EXPECT_EQ(outer.State<Noted<1>>().value, 10);
  EXPECT_EQ(outer.FindState<Noted<2>>(), nullptr) << "the inner runtime's state went with it";
}

TEST(RuntimeTest, StateGoesNewestFirstAndMayStillReadOlderStateOrMakeMore) {
  Journal journal;
  g_journal = &journal;
  {
    Runtime runtime;
    runtime.State<Noted<2>>();
    runtime.State<Noted<1>>().value = 7;
    runtime.State<Dependent>();
  }
  g_journal = nullptr;
  EXPECT_EQ(journal.ended, (std::vector<std::string>{"dependent read 7", "state 3", "state 1", "state 2"}));
}

// A registry filled once can serve one Runtime after another; what each keeps is its own.
TEST(RuntimeTest, RuntimesSharingARegistryKeepTheirOwnState) {
  auto types = std::make_shared<TypeRegistry>();
  types->Register<Transform>();
  {
    Runtime first(types);
    EXPECT_EQ(&Runtime::Current(), &first);
    first.State<Noted<1>>().value = 5;
    EXPECT_NE(first.Types().Find("Transform"), nullptr);
  }
  Runtime second(types);
  EXPECT_EQ(&second.Types(), types.get());
  EXPECT_EQ(second.State<Noted<1>>().value, 1) << "state is not shared";
}

}  // namespace
}  // namespace PX::Platform
