#pragma once
// "Object: Check tag": Tests whether an object has a given tag.
// Until scene objects can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionTagCheck : public ActionCheck {
  PX_ACTION(ActionTagCheck, ActionCheck)

  ActionTagCheck() { DescribeKind("ActionTagCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
