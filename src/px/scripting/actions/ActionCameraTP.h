#pragma once
// "Camera: Rotate third-person": Turns a third-person camera to a chosen angle.
// Until the camera can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCameraTP : public Action {
  PX_ACTION(ActionCameraTP, Action)

  ActionCameraTP() { DescribeKind("ActionCameraTP"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
