#pragma once
// A sound in the scene.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class Sound : public RegistersWithStateHandler<Sound> {
  PX_TYPE(Sound, RegistersWithStateHandler<Sound>)

  // Advances fades and volume changes; called each frame.
  virtual void _Update() {}
  // Applies the player's volume option for its kind again.
  virtual void SetMaxVolume() {}
  // Stops playing at once.
  virtual void Stop() {}
  // True when skipping a cutscene silences it: it has an audio source, is not music and does not loop.
  virtual bool CanBeSkipped() const { return false; }
};

}  // namespace PX
