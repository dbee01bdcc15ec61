#pragma once
// "Camera: Split-screen": Shows two cameras at once, side by side or one above the other, or ends the split.
// Until the camera can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCameraSplit : public Action {
  PX_ACTION(ActionCameraSplit, Action)

  ActionCameraSplit() { DescribeKind("ActionCameraSplit"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
