#pragma once
// "Object: Check visibility": Tests whether an object is visible.
// Until scene objects can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionVisibleCheck : public ActionCheck {
  PX_ACTION(ActionVisibleCheck, ActionCheck)

  ActionVisibleCheck() { DescribeKind("ActionVisibleCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
