#include "px/scripting/actions/ActionUnlockAchievement.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/actions/ActionCinemaDirector.h"
#include "px/scripting/actions/ActionPlayMaker.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

// The kinds that call products the game does not contain finish at once and say nothing.
TEST(ActionUnlockAchievementTest, ItAndTheOtherVendorsKindsFinishAtOnceSilently) {
  ListWorld world;
  auto achievement = std::make_unique<ActionUnlockAchievement>();
  achievement->achievementName = "FirstClue";
  Platform::LogCapture log;
  world
      .AddList("Vendors", Steps(std::move(achievement), std::make_unique<ActionCinemaDirector>(),
                                std::make_unique<ActionPlayMaker>(), world.Note("after")))
      .Interact();
  EXPECT_EQ(world.journal.back(), "after");
  EXPECT_EQ(log.Count(Platform::LogLevel::Warning) + log.Count(Platform::LogLevel::Error), 0) << log.Joined();
}

}  // namespace
}  // namespace PX
