#pragma once
// Makes an object glow when its hotspot is selected.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class Highlight : public RegistersWithStateHandler<Highlight> {
  PX_TYPE(Highlight, RegistersWithStateHandler<Highlight>)

  // Advances the glow; called each frame by the frame loop.
  virtual void _Update() {}
};

}  // namespace PX
