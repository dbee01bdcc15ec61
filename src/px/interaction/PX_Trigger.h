#pragma once
// A region that runs its list when something enters, stays in or leaves it.

#include "px/core/RegistersWithStateHandler.h"
#include "px/scripting/ActionList.h"

namespace PX {

class PX_Trigger;
using PX_TriggerBase = RegistersWithStateHandler<PX_Trigger, ActionList>;

class PX_Trigger : public PX_TriggerBase {
  PX_TYPE(PX_Trigger, PX_TriggerBase)

  // Checks what is inside; called each frame by the frame loop unless triggers are off.
  virtual void _Update() {}
};

}  // namespace PX
