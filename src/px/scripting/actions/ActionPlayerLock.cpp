/*
 * Copies the chosen locks onto the scene's PlayerInput in one step and finishes at once. The locks
 * live in PlayerInput, so they outlast this action until something changes them again.
 */
#include "px/scripting/actions/ActionPlayerLock.h"

#include "px/core/KickStarter.h"

namespace PX {

namespace {

// NoChange matches neither test, so the flag keeps its value.
void Apply(LockType lock, bool& locked) {
  if (lock == LockType::Enabled) locked = true;
  if (lock == LockType::Disabled) locked = false;
}

}  // namespace

std::unique_ptr<ActionPlayerLock> ActionPlayerLock::CreateNew(LockType directions, PlayerMoveLock runLock) {
  auto action = std::make_unique<ActionPlayerLock>();
  // The aim and jump locks are not touched here and stay at NoChange.
  action->doUpLock = action->doDownLock = action->doLeftLock = action->doRightLock = directions;
  action->doRunLock = runLock;
  return action;
}

float ActionPlayerLock::Run() {
  PlayerInput* input = KickStarter::playerInput();
  if (!input) {
    LogError("Cannot constrain the player - the scene has no PlayerInput.");
    return 0.f;
  }
  Apply(doUpLock, input->isUpLocked);
  Apply(doDownLock, input->isDownLocked);
  Apply(doLeftLock, input->isLeftLocked);
  Apply(doRightLock, input->isRightLocked);
  Apply(freeAimLock, input->freeAimLock);
  Apply(doJumpLock, input->isJumpLocked);
  // The run lock holds a mode, not a flag, so it is assigned directly and needs its own NoChange
  // test.
  if (doRunLock != PlayerMoveLock::NoChange) input->runLock = doRunLock;
  return 0.f;
}

void ActionPlayerLock::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, doUpLock, doDownLock, doLeftLock, doRightLock, doRunLock, freeAimLock, doJumpLock);
}

}  // namespace PX
