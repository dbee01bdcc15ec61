#pragma once
// "Camera: Shake": Shakes the view with a chosen strength for a while.
// Until the camera can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCameraShake : public Action {
  PX_ACTION(ActionCameraShake, Action)

  ActionCameraShake() { DescribeKind("ActionCameraShake"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
