#pragma once
// Keeps track of the action lists that run in this scene.

#include "px/core/Framework.h"

namespace PX {

class ActionListManager : public Component {
  PX_TYPE(ActionListManager, Component)

  // Ends every running list.
  virtual void KillAllLists() {}

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}
};

}  // namespace PX
