#pragma once
// "Objective: Check state": Takes the ending of the state an objective is in.
// Until objectives can be driven from scripts it has no effect: running it says so, and it stops its branch.

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionObjectiveCheck : public ActionCheckMultiple {
  PX_ACTION(ActionObjectiveCheck, ActionCheckMultiple)

  ActionObjectiveCheck() { DescribeKind("ActionObjectiveCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
