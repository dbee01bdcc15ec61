#pragma once
// Remembers each scene's state while the player is elsewhere.

#include "px/core/Framework.h"

namespace PX {

class LevelStorage : public Component {
  PX_TYPE(LevelStorage, Component)

  // Run start-up, called by the state handler.
  virtual void OnAwake() {}
};

}  // namespace PX
