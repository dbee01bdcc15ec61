#pragma once
// "Variable: Check random number": Takes one of its endings at random; it can avoid taking the same one twice
// in a row.
// Until variables can be driven from scripts it has no effect: running it says so, and it stops its branch.

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionRandomCheck : public ActionCheckMultiple {
  PX_ACTION(ActionRandomCheck, ActionCheckMultiple)

  ActionRandomCheck() { DescribeKind("ActionRandomCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
