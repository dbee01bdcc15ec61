#pragma once
// "Variable: Pop Up switch": Takes the ending whose number is the value of a pop-up variable.
// Until variables can be driven from scripts it has no effect: running it says so, and it stops its branch.

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionVarPopup : public ActionCheckMultiple {
  PX_ACTION(ActionVarPopup, ActionCheckMultiple)

  ActionVarPopup() { DescribeKind("ActionVarPopup"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
