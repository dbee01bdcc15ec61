#pragma once
// A layer that moves with the camera at its own rate.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class Parallax2D : public RegistersWithStateHandler<Parallax2D> {
  PX_TYPE(Parallax2D, RegistersWithStateHandler<Parallax2D>)

  // Moves the layer for where the camera is now; called after all frame updates.
  virtual void UpdateOffset() {}
};

}  // namespace PX
