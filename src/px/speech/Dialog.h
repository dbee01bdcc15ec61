#pragma once
// The lines being spoken, with their subtitles and timing.

#include "px/core/Framework.h"

namespace PX {

class Dialog : public Component {
  PX_TYPE(Dialog, Component)

  // Ends all speech at once.
  virtual void KillDialog() {}

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}

  // Frame-loop calls: advances the spoken lines each frame, and again after all frame updates.
  virtual void _Update() {}
  virtual void _LateUpdate() {}
};

}  // namespace PX
