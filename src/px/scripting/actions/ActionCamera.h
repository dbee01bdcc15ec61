#pragma once
// "Camera: Switch": Makes another camera the active one, cutting or blending to it.
// Until the camera can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCamera : public Action {
  PX_ACTION(ActionCamera, Action)

  ActionCamera() { DescribeKind("ActionCamera"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
