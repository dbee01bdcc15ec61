/*
 * Passes a set of on, off or unchanged choices to the state handler, and can swap the movement
 * method for the current run. The factories only fill in fields; nothing in the game changes until
 * Run, which does its work in one call and never waits. Each manager is looked up when needed, and
 * a missing one skips just its own step.
 */
#include "px/scripting/actions/ActionSystemLock.h"

#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInput.h"

namespace PX {

namespace {

// NoChange returns before the setter is called, so the system keeps whatever state it had. Any
// other value calls it, with true for Enabled and false otherwise.
void Apply(LockType lock, StateHandler& handler, void (StateHandler::*set)(bool)) {
  if (lock == LockType::NoChange) return;
  (handler.*set)(lock == LockType::Enabled);
}

}  // namespace

ActionSystemLock::ActionSystemLock() {
  DescribeKind("ActionSystemLock");
}

// All nine parameters have the same type, so the compiler cannot notice swapped arguments; keep
// the order in step with the declaration.
std::unique_ptr<ActionSystemLock> ActionSystemLock::CreateNew(LockType cursor, LockType input,
                                                              LockType interaction, LockType draggables,
                                                              LockType menus, LockType movement,
                                                              LockType camera, LockType triggers,
                                                              LockType player) {
  auto action = std::make_unique<ActionSystemLock>();
  action->cursorLock = cursor;
  action->inputLock = input;
  action->interactionLock = interaction;
  action->draggableLock = draggables;
  action->menuLock = menus;
  action->movementLock = movement;
  action->cameraLock = camera;
  action->triggerLock = triggers;
  action->playerLock = player;
  return action;
}

std::unique_ptr<ActionSystemLock> ActionSystemLock::CreateNew_MovementMethod(MovementMethod method) {
  auto action = std::make_unique<ActionSystemLock>();
  action->changeMovementMethod = true;
  action->newMovementMethod = method;
  return action;
}

float ActionSystemLock::Run() {
  // The method change does not depend on the state handler, and the locks follow it, so a lock set
  // on this action is applied after InitialiseCursorLock has run.
  if (changeMovementMethod) ChangeMovementMethod();
  if (StateHandler* handler = KickStarter::stateHandler()) ApplyLocks(*handler);
  return 0.f;
}

// The settings record is shared and read-only while the game runs, so the change goes into the run's
// own copy of the settings, which everyone reads from then on.
void ActionSystemLock::ChangeMovementMethod() const {
  // The input is given the new method as an argument because the run's settings still hold the old
  // one at this point.
  if (PlayerInput* input = KickStarter::playerInput()) input->InitialiseCursorLock(newMovementMethod);
  if (SettingsManager* settings = KickStarter::settingsManagerForRun())
    settings->movementMethod = newMovementMethod;
}

// With menuLock Enabled and the other eight at NoChange, the only setter called is
// SetMenuSystem(true).
void ActionSystemLock::ApplyLocks(StateHandler& handler) const {
  Apply(cursorLock, handler, &StateHandler::SetCursorSystem);
  Apply(inputLock, handler, &StateHandler::SetInputSystem);
  Apply(interactionLock, handler, &StateHandler::SetInteractionSystem);
  Apply(draggableLock, handler, &StateHandler::SetDraggableSystem);
  Apply(menuLock, handler, &StateHandler::SetMenuSystem);
  Apply(movementLock, handler, &StateHandler::SetMovementSystem);
  Apply(cameraLock, handler, &StateHandler::SetCameraSystem);
  Apply(triggerLock, handler, &StateHandler::SetTriggerSystem);
  Apply(playerLock, handler, &StateHandler::SetPlayerSystem);
}

void ActionSystemLock::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, changeMovementMethod, newMovementMethod, cursorLock, inputLock, interactionLock, draggableLock,
            menuLock, movementLock, cameraLock, triggerLock, playerLock);
}

}  // namespace PX
