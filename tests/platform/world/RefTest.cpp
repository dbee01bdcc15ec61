/*
 * Checks that a Ref reads as empty once its target is destroyed, and how it converts between base
 * and derived types.
 */
#include "platform/world/Ref.h"

#include <gtest/gtest.h>

namespace PX::Platform {
namespace {

struct Thing : RefTarget {};
struct Special : Thing {};

TEST(Ref, EmptyAfterTargetIsGoneAndSlotReuseDoesNotAlias) {
  Ref<Thing> ref;
  {
    Thing t;
    ref = &t;
    EXPECT_TRUE(ref);
    EXPECT_EQ(ref.Get(), &t);
  }
  EXPECT_FALSE(ref);
  Thing reused;  // likely takes the freed slot, with a new generation
  EXPECT_FALSE(ref);
  EXPECT_NE(Ref<Thing>(&reused), ref);
}

TEST(Ref, ConvertsToBaseAndDowncastsChecked) {
  Special s;
  Thing plain;
  Ref<Special> special = &s;
  Ref<Thing> base = special;
  EXPECT_EQ(base.Get(), &s);
  EXPECT_EQ(base.As<Special>().Get(), &s);
  // The target is a Thing but not a Special, so the checked cast gives an empty Ref.
  EXPECT_FALSE(Ref<Thing>(&plain).As<Special>());
}

}  // namespace
}  // namespace PX::Platform
