#pragma once
// An object that the player can drag.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class DragBase : public RegistersWithStateHandler<DragBase> {
  PX_TYPE(DragBase, RegistersWithStateHandler<DragBase>)

  // Frame-loop calls: movement each frame, physics each step, and its grab icon in the drawing pass.
  virtual void UpdateMovement() {}
  virtual void _FixedUpdate() {}
  virtual void DrawGrabIcon() {}
};

}  // namespace PX
