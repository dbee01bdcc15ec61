#pragma once
// "Custom: Check multiple template": An example choice among several endings, to copy when writing a new
// kind.
// Until  can be driven from scripts it has no effect: running it says so, and it stops its branch.

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionCheckMultipleTemplate : public ActionCheckMultiple {
  PX_ACTION(ActionCheckMultipleTemplate, ActionCheckMultiple)

  ActionCheckMultipleTemplate() { DescribeKind("ActionCheckMultipleTemplate"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
