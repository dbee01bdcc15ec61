#include "platform/base/Runtime.h"

#include <gtest/gtest.h>

#include <memory>

#include "platform/world/Transform.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {
namespace {

struct Counter {
  int value = 0;
};

// A registry filled once can serve one Runtime after another; what each keeps is its own.
TEST(RuntimeTest, RuntimesSharingARegistryKeepTheirOwnState) {
  auto types = std::make_shared<TypeRegistry>();
  types->Register<Transform>();
  {
    Runtime first(types);
    EXPECT_EQ(&Runtime::Current(), &first);
    first.State<Counter>().value = 5;
    EXPECT_NE(first.Types().Find("Transform"), nullptr);
  }
  Runtime second(types);
  EXPECT_EQ(&second.Types(), types.get());
  EXPECT_EQ(second.State<Counter>().value, 0) << "state is not shared";
}

}  // namespace
}  // namespace PX::Platform
