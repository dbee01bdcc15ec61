#pragma once
// "Object: Check presence": Tests whether an object is in the scene.
// Until scene objects can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionObjectCheck : public ActionCheck {
  PX_ACTION(ActionObjectCheck, ActionCheck)

  ActionObjectCheck() { DescribeKind("ActionObjectCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
