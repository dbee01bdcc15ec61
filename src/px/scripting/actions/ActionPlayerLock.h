#pragma once
// "Player: Constrain": stops the player from moving in chosen directions, forces it to walk or to run, or
// lifts those limits. For each direction lock, Enabled turns the lock on (the player cannot move that
// way), Disabled lifts it and NoChange leaves it as it is. With every direction locked, taps on the floor
// walk nobody.

#include <memory>

#include "px/interaction/PlayerInput.h"
#include "px/scripting/Action.h"
#include "px/scripting/LockType.h"

namespace PX {

class ActionPlayerLock : public Action {
  PX_ACTION(ActionPlayerLock, Action)

  LockType doUpLock = LockType::NoChange;
  LockType doDownLock = LockType::NoChange;
  LockType doLeftLock = LockType::NoChange;
  LockType doRightLock = LockType::NoChange;
  PlayerMoveLock doRunLock = PlayerMoveLock::NoChange;
  LockType freeAimLock = LockType::NoChange;
  LockType doJumpLock = LockType::NoChange;

  ActionPlayerLock() { DescribeKind("ActionPlayerLock"); }
  // The same lock for all four directions, and the run lock.
  static std::unique_ptr<ActionPlayerLock> CreateNew(LockType directions,
                                                     PlayerMoveLock runLock = PlayerMoveLock::NoChange);

  float Run() override;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
