#pragma once
// Turns mouse, touch and keys into clicks, drags and presses.

#include "px/core/Framework.h"

namespace PX {

class PlayerInput : public Component {
  PX_TYPE(PlayerInput, Component)

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}
};

}  // namespace PX
