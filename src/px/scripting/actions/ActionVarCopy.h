#pragma once
// "Variable: Copy": Copies one variable's value into another variable.
// Until variables can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionVarCopy : public Action {
  PX_ACTION(ActionVarCopy, Action)

  ActionVarCopy() { DescribeKind("ActionVarCopy"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
