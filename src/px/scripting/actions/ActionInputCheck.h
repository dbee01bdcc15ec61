#pragma once
// "Input: Check": Tests whether a button is pressed or an axis is moved.
// Until player input can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionInputCheck : public ActionCheck {
  PX_ACTION(ActionInputCheck, ActionCheck)

  ActionInputCheck() { DescribeKind("ActionInputCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
