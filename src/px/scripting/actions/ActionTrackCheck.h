#pragma once
// "Moveable: Check track position": Tests how far along its track a draggable object is.
// Until moveable objects can be driven from scripts it has no effect: running it says so, and it takes its
// fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionTrackCheck : public ActionCheck {
  PX_ACTION(ActionTrackCheck, ActionCheck)

  ActionTrackCheck() { DescribeKind("ActionTrackCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
