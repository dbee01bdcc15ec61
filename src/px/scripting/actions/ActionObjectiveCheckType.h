#pragma once
// "Objective: Check state type": Takes an ending by the kind of state an objective is in: active, completed
// or failed.
// Until objectives can be driven from scripts it has no effect: running it says so, and it stops its branch.

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionObjectiveCheckType : public ActionCheckMultiple {
  PX_ACTION(ActionObjectiveCheckType, ActionCheckMultiple)

  ActionObjectiveCheckType() { DescribeKind("ActionObjectiveCheckType"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
