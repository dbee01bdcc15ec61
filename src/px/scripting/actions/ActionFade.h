#pragma once
// "Camera: Fade": Fades the screen out to a colour, or back in.
// Until the camera can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionFade : public Action {
  PX_ACTION(ActionFade, Action)

  ActionFade() { DescribeKind("ActionFade"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
