/*
 * Checks that a layer's value is its index in the list minus the index of "Default", with
 * "Default" put first when the list lacks it and unknown names falling back to 0.
 */
#include "platform/render/SortingLayers.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

TEST(SortingLayers, ValuesCountFromDefault) {
  SortingLayers layers;
  layers.Set({"Far", "Background", "Default", "Characters", "UI"});
  EXPECT_EQ(layers.Value("Far"), -2);
  EXPECT_EQ(layers.Value("Background"), -1);
  EXPECT_EQ(layers.Value("Default"), 0);
  EXPECT_EQ(layers.Value("UI"), 2);
}

TEST(SortingLayers, DefaultGoesFirstWhenNotListed) {
  SortingLayers layers;
  layers.Set({"Characters", "UI"});
  EXPECT_EQ(layers.Names(), (std::vector<std::string>{"Default", "Characters", "UI"}));
  EXPECT_EQ(layers.Value("Characters"), 1);
}

TEST(SortingLayers, UnknownNamesSortAsDefaultAndAreReportedOnce) {
  SortingLayers layers;
  layers.Set({"Background", "Default"});
  LogCapture log;
  EXPECT_EQ(layers.Value("Sky"), 0);
  EXPECT_EQ(layers.Value("Sky"), 0);
  EXPECT_EQ(layers.Value("Sea"), 0);
  // Three lookups give two warnings: one for "Sky", whose repeat stays silent, and one for "Sea".
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << log.Joined();
}

}  // namespace
}  // namespace PX::Platform
