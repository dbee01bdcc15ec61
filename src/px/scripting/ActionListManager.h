#pragma once
// Keeps track of the action lists that run in this scene.

#include "px/core/Framework.h"

namespace PX {

class Action;

class ActionListManager : public Component {
  PX_TYPE(ActionListManager, Component)

  // Ends every running list.
  virtual void KillAllLists() {}

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}

  // Advances the running lists; called each frame by the frame loop.
  virtual void UpdateActionListManager() {}
  // True while a running list (other than the one of actionToIgnore) stops gameplay.
  virtual bool IsGameplayBlocked(const Action* /*actionToIgnore*/ = nullptr,
                                 bool /*showSaveDebug*/ = false) const {
    return false;
  }
};

}  // namespace PX
