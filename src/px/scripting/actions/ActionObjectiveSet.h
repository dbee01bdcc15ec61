#pragma once
// "Objective: Set state": Begins an objective or changes its state.
// Until objectives can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionObjectiveSet : public Action {
  PX_ACTION(ActionObjectiveSet, Action)

  ActionObjectiveSet() { DescribeKind("ActionObjectiveSet"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
