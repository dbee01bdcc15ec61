#pragma once
// "Variable: Set": Sets a variable: to a value, increased by a value, to a random value or to a formula's
// result.
// Until variables can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionVarSet : public Action {
  PX_ACTION(ActionVarSet, Action)

  ActionVarSet() { DescribeKind("ActionVarSet"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
