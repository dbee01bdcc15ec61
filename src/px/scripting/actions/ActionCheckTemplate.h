#pragma once
// "Custom: Check template": An example yes/no test, to copy when writing a new kind.
// Until  can be driven from scripts it has no effect: running it says so, and it takes its fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionCheckTemplate : public ActionCheck {
  PX_ACTION(ActionCheckTemplate, ActionCheck)

  ActionCheckTemplate() { DescribeKind("ActionCheckTemplate"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
