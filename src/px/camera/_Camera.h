#pragma once
// A game camera the main camera can follow.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class _Camera : public RegistersWithStateHandler<_Camera> {
  PX_TYPE(_Camera, RegistersWithStateHandler<_Camera>)

  // Looks for its target again.
  virtual void ResetTarget() {}
  // Follows its target; called each frame unless cameras are off.
  virtual void _Update() {}
};

}  // namespace PX
