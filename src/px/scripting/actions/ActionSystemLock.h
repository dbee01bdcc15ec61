#pragma once
// "Engine: Manage systems": turns the game's systems (cursor, input, interaction, draggables, menus,
// movement, camera, triggers, the player) on or off through the state handler, each as its LockType says,
// and can first change the movement method for the rest of the run (not saved).

#include <memory>

#include "px/core/SettingsManager.h"
#include "px/scripting/Action.h"
#include "px/scripting/LockType.h"

namespace PX {

class StateHandler;

class ActionSystemLock : public Action {
  PX_ACTION(ActionSystemLock, Action)

  bool changeMovementMethod = false;
  MovementMethod newMovementMethod = MovementMethod::PointAndClick;
  LockType cursorLock = LockType::NoChange;
  LockType inputLock = LockType::NoChange;
  LockType interactionLock = LockType::NoChange;
  LockType draggableLock = LockType::NoChange;
  LockType menuLock = LockType::NoChange;
  LockType movementLock = LockType::NoChange;
  LockType cameraLock = LockType::NoChange;
  LockType triggerLock = LockType::NoChange;
  LockType playerLock = LockType::NoChange;

  ActionSystemLock();
  // Each system as given; those left out stay as they are.
  static std::unique_ptr<ActionSystemLock> CreateNew(
      LockType cursor = LockType::NoChange, LockType input = LockType::NoChange,
      LockType interaction = LockType::NoChange, LockType draggables = LockType::NoChange,
      LockType menus = LockType::NoChange, LockType movement = LockType::NoChange,
      LockType camera = LockType::NoChange, LockType triggers = LockType::NoChange,
      LockType player = LockType::NoChange);
  // Only changes the movement method.
  static std::unique_ptr<ActionSystemLock> CreateNew_MovementMethod(MovementMethod method);

  float Run() override;

  void VisitFields(FieldVisitor& v) override;

 private:
  void ChangeMovementMethod() const;
  void ApplyLocks(StateHandler& handler) const;
};

}  // namespace PX
