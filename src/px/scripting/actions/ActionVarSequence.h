#pragma once
// "Variable: Run sequence": Takes the ending whose number is an integer variable's value, then counts the
// variable on for next time.
// Until variables can be driven from scripts it has no effect: running it says so, and it stops its branch.

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionVarSequence : public ActionCheckMultiple {
  PX_ACTION(ActionVarSequence, ActionCheckMultiple)

  ActionVarSequence() { DescribeKind("ActionVarSequence"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
