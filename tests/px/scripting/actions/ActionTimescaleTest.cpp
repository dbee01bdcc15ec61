/*
 * Checks the two places a time scale ends up: the engine clock, which applies it now, and the
 * player input, which keeps the speed for after a pause. Covered are an instant change, a change
 * while paused, a blend and a scale taken from a list parameter.
 */
#include "px/scripting/actions/ActionTimescale.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInput.h"
#include "px/scripting/actions/ActionPause.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

float ClockScale(ListWorld& world) {
  return world.engine.GetClock().TimeScale();
}

TEST(ActionTimescaleTest, SetsTheClockAndTheSpeedUnpausingReturnsTo) {
  ListWorld world;
  world.AddList("Slow", Steps(ActionTimescale::CreateNew(0.5f))).Interact();
  EXPECT_FLOAT_EQ(ClockScale(world), 0.5f);
  EXPECT_FLOAT_EQ(KickStarter::playerInput()->timeScale, 0.5f);
}

// The clock must stay at 0, or the action would end the pause; the 2 goes to the player input
// alone.
TEST(ActionTimescaleTest, WhilePausedOnlyTheSpeedToReturnToChanges) {
  ListWorld world;
  world.engine.GetClock().SetTimeScale(0.f);
  world.handler->SetGameState(GameState::Paused);
  auto action = ActionTimescale::CreateNew(2.f);
  action->AssignValues({});
  action->Run();
  EXPECT_FLOAT_EQ(ClockScale(world), 0.f);
  EXPECT_FLOAT_EQ(KickStarter::playerInput()->timeScale, 2.f);
}

TEST(ActionTimescaleTest, BlendsOverRealTimeAndWaitsOnlyWithWillWait) {
  for (bool wait : {true, false}) {
    SCOPED_TRACE(wait ? "waiting" : "not waiting");
    ListWorld world;
    auto after = world.Note("after");
    world.AddList("Blend", Steps(ActionTimescale::CreateNew(0.f, 0.5f, wait), std::move(after))).Interact();
    EXPECT_EQ(world.journal.back() == "after", !wait);
    world.RunSeconds(0.25);
    // The blend runs from 1 to 0 in 0.5 seconds, so 0.25 seconds gives about 0.5; timed by the
    // slowing clock it would lag behind.
    EXPECT_NEAR(ClockScale(world), 0.5f, 0.05f) << "half way, on real time although game time slows";
    world.RunSeconds(0.3);
    EXPECT_FLOAT_EQ(ClockScale(world), 0.f);
    EXPECT_EQ(world.journal.back(), "end:Blend");
  }
}

// The action's own scale is 1, so reading 0.25 shows that the parameter with ID 0 replaced it.
TEST(ActionTimescaleTest, AFloatParameterGivesTheScale) {
  ListWorld world;
  auto action = ActionTimescale::CreateNew(1.f);
  action->parameterID = 0;
  Cutscene& list = world.AddList("Slow", Steps(std::move(action)));
  list.useParameters = true;
  ActionParameter& speed = list.parameters.emplace_back(0);
  speed.parameterType = ParameterType::Float;
  speed.floatValue = 0.25f;
  list.Interact();
  EXPECT_FLOAT_EQ(ClockScale(world), 0.25f);
}

}  // namespace
}  // namespace PX
