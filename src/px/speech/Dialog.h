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
};

}  // namespace PX
