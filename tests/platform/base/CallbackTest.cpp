#include "platform/base/Callback.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <string>

namespace PX::Platform {
namespace {

// Counts the live copies of a capture, to see a callable destroyed exactly once wherever it is stored.
struct Tracked {
  explicit Tracked(int* live) : live(live) { ++*live; }
  Tracked(Tracked&& other) noexcept : live(other.live) { ++*live; }
  ~Tracked() { --*live; }
  int* live;
};

TEST(Callback, SmallAndLargeCallablesAreCalledMovedAndDestroyedOnce) {
  int live = 0;
  {
    Tracked small(&live);
    Callback<int(int)> inlineStored = [t = std::move(small)](int x) { return x + 1; };
    std::array<char, 200> padding{};
    Callback<int(int)> heapStored = [t = Tracked(&live), padding](int x) { return x * 2 + padding[0]; };
    EXPECT_EQ(live, 3);  // `small` was moved from but is still an object

    Callback<int(int)> movedInline = std::move(inlineStored);
    Callback<int(int)> movedHeap = std::move(heapStored);
    EXPECT_FALSE(inlineStored);
    EXPECT_FALSE(heapStored);
    EXPECT_EQ(movedInline(4), 5);
    EXPECT_EQ(movedHeap(4), 8);
    EXPECT_EQ(live, 3);

    movedHeap = std::move(movedInline);  // drops the heap one
    EXPECT_EQ(live, 2);
    EXPECT_EQ(movedHeap(1), 2);
    movedHeap.Reset();
    EXPECT_EQ(live, 1);
  }
  EXPECT_EQ(live, 0);
}

TEST(Callback, TakesMoveOnlyCapturesAndMutableState) {
  Callback<int()> counter = [n = std::make_unique<int>(0)]() { return ++*n; };
  counter();
  EXPECT_EQ(counter(), 2);
}

int Twice(int x) {
  return 2 * x;
}

TEST(Callback, FunctionPointersAndNullPointers) {
  Callback<int(int)> fromFunction = &Twice;
  EXPECT_EQ(fromFunction(21), 42);
  int (*none)(int) = nullptr;
  Callback<int(int)> fromNull = none;
  EXPECT_FALSE(fromNull);
  Callback<void(int)> ignoresAnswer = &Twice;  // a void callback may wrap a function with a result
  ignoresAnswer(1);
}

TEST(Callback, PassesReferencesThrough) {
  std::string text = "a";
  Callback<void(std::string&)> append = [](std::string& s) { s += "b"; };
  append(text);
  EXPECT_EQ(text, "ab");
}

}  // namespace
}  // namespace PX::Platform
