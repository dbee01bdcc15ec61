#pragma once
// "Player: Check": Tests which character the player controls.
// Until players can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionPlayerCheck : public ActionCheck {
  PX_ACTION(ActionPlayerCheck, ActionCheck)

  ActionPlayerCheck() { DescribeKind("ActionPlayerCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
