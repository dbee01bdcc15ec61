#pragma once
// A region that runs a list when something enters, stays in or leaves it.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class PX_Trigger : public RegistersWithStateHandler<PX_Trigger> {
  PX_TYPE(PX_Trigger, RegistersWithStateHandler<PX_Trigger>)

  // Checks what is inside; called each frame by the frame loop unless triggers are off.
  virtual void _Update() {}
};

}  // namespace PX
