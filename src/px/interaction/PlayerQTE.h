#pragma once
// Quick-time events: timed presses, holds and mashes.

#include "px/core/Framework.h"

namespace PX {

class PlayerQTE : public Component {
  PX_TYPE(PlayerQTE, Component)

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}
  // Advances the running challenge; called each frame unless the game is paused.
  virtual void UpdateQTE() {}
};

}  // namespace PX
