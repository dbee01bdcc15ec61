#pragma once
// "Input: QTE": Runs a quick-time event; passes when the player wins it.
// Until player input can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionQTE : public ActionCheck {
  PX_ACTION(ActionQTE, ActionCheck)

  ActionQTE() { DescribeKind("ActionQTE"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
