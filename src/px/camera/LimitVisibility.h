#pragma once
// Shows an object only through chosen cameras.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class LimitVisibility : public RegistersWithStateHandler<LimitVisibility> {
  PX_TYPE(LimitVisibility, RegistersWithStateHandler<LimitVisibility>)

  // Shows or hides the object for the active camera; called each frame.
  virtual void _Update() {}
};

}  // namespace PX
