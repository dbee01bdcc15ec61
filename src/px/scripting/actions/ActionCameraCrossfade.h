#pragma once
// "Camera: Crossfade": Cross-fades from the current view to another camera.
// Until the camera can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCameraCrossfade : public Action {
  PX_ACTION(ActionCameraCrossfade, Action)

  ActionCameraCrossfade() { DescribeKind("ActionCameraCrossfade"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
