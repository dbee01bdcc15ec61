/*
 * Runs lock actions through an action list and checks what they leave behind in the state handler,
 * the settings and the player input. One test puts each of the nine systems through off, untouched
 * and on again, comparing a full snapshot each time so that a side effect on a neighbouring system
 * shows. The other swaps in a recording player input and follows a change of movement method from
 * the action to the settings.
 */
#include "px/scripting/actions/ActionSystemLock.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInput.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

// Each system read back from the state handler; true is on.
struct Systems {
  // Filled by position in Of and in allOn below, so a system added here needs its value at the
  // same place in both.
  bool cursor, input, interaction, draggables, menus, movement, camera, triggers, player;

  // The saved record holds "off" flags, hence the negations; draggables are asked of the handler
  // itself, which already answers with true for on.
  static Systems Of(StateHandler& handler) {
    const MainData saved = handler.SaveMainData(MainData{});
    return {!saved.cursorIsOff,      !saved.inputIsOff,
            !saved.interactionIsOff, handler.CanInteractWithDraggables(),
            !saved.menuIsOff,        !saved.movementIsOff,
            !saved.cameraIsOff,      !saved.triggerIsOff,
            !saved.playerIsOff};
  }
  bool operator==(const Systems&) const = default;
};

void RunIn(ListWorld& world, std::unique_ptr<ActionSystemLock> action) {
  world.AddList("Systems", Steps(std::move(action))).Interact();
}

// In the cursor case, for example, the snapshot after the first run must be false for cursor and
// true for the other eight.
TEST(ActionSystemLockTest, EachLockSwitchesItsOwnSystemOnlyAndNoChangeLeavesIt) {
  constexpr Systems allOn{true, true, true, true, true, true, true, true, true};
  struct Case {
    const char* system;
    // Pointers to members pair the lock that is set with the state that must follow, so one loop
    // body serves every system.
    LockType ActionSystemLock::*lock;
    bool Systems::*state;
  };
  const Case cases[] = {
      {"cursor", &ActionSystemLock::cursorLock, &Systems::cursor},
      {"input", &ActionSystemLock::inputLock, &Systems::input},
      {"interaction", &ActionSystemLock::interactionLock, &Systems::interaction},
      {"draggables", &ActionSystemLock::draggableLock, &Systems::draggables},
      {"menus", &ActionSystemLock::menuLock, &Systems::menus},
      {"movement", &ActionSystemLock::movementLock, &Systems::movement},
      {"camera", &ActionSystemLock::cameraLock, &Systems::camera},
      {"triggers", &ActionSystemLock::triggerLock, &Systems::triggers},
      {"player", &ActionSystemLock::playerLock, &Systems::player},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.system);
    ListWorld world;
    auto off = ActionSystemLock::CreateNew();
    (*off).*c.lock = LockType::Disabled;
    RunIn(world, std::move(off));
    Systems expected = allOn;
    expected.*c.state = false;
    EXPECT_EQ(Systems::Of(*world.handler), expected);

    // Run while one system is off: an action that wrongly switched everything on would go
    // unnoticed if all were on already.
    RunIn(world, ActionSystemLock::CreateNew());
    EXPECT_EQ(Systems::Of(*world.handler), expected) << "NoChange everywhere changes nothing";

    auto on = ActionSystemLock::CreateNew();
    (*on).*c.lock = LockType::Enabled;
    RunIn(world, std::move(on));
    EXPECT_EQ(Systems::Of(*world.handler), allOn);
  }
}

// Counts the calls and keeps the last method instead of passing them on to PlayerInput.
class CursorLockInput : public PlayerInput {
  PX_TYPE(CursorLockInput, PlayerInput)
 public:
  int calls = 0;
  MovementMethod lockedFor = MovementMethod::None;
  void InitialiseCursorLock(MovementMethod method) override {
    ++calls;
    lockedFor = method;
  }
};

TEST(ActionSystemLockTest, ChangingTheMovementMethodHoldsForTheRunAndLeavesTheDesignedSettingsAlone) {
  ListWorld world;
  Object* engineObject = KickStarter::gameEngine();
  // The world's own input goes first, so that the recording one replaces it rather than joining
  // it, and only then is the object handed to KickStarter again.
  engineObject->GetWorld().DestroyNow(*engineObject->GetComponent<PlayerInput>());
  auto* input = engineObject->AddComponent<CursorLockInput>();
  KickStarter::SetGameEngine(engineObject);

  RunIn(world, ActionSystemLock::CreateNew_MovementMethod(MovementMethod::Direct));

  EXPECT_EQ(KickStarter::settingsManager()->movementMethod, MovementMethod::Direct);
  EXPECT_EQ(world.settings.movementMethod, MovementMethod::None) << "the loaded record is shared";
  EXPECT_EQ(input->calls, 1);
  EXPECT_EQ(input->lockedFor, MovementMethod::Direct);
  KickStarter::ClearManagerCache();  // as each scene's start-up does
  EXPECT_EQ(KickStarter::settingsManager()->movementMethod, MovementMethod::Direct);

  RunIn(world, ActionSystemLock::CreateNew());
  EXPECT_EQ(input->calls, 1) << "without changeMovementMethod the cursor lock is left alone";
}

}  // namespace
}  // namespace PX
