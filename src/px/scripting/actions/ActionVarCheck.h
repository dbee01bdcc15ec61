#pragma once
// "Variable: Check": Compares a variable with a value or with another variable.
// Until variables can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionVarCheck : public ActionCheck {
  PX_ACTION(ActionVarCheck, ActionCheck)

  ActionVarCheck() { DescribeKind("ActionVarCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
