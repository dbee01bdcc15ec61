#pragma once
// "Menu: Check num slots": Compares the number of slots a menu element shows with a number.
// Until menus can be driven from scripts it has no effect: running it says so, and it takes its fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionMenuSlotCheck : public ActionCheck {
  PX_ACTION(ActionMenuSlotCheck, ActionCheck)

  ActionMenuSlotCheck() { DescribeKind("ActionMenuSlotCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
