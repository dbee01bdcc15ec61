#pragma once
// "Menu: Check state": Tests whether a menu is on, or whether it is locked.
// Until menus can be driven from scripts it has no effect: running it says so, and it takes its fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionMenuCheck : public ActionCheck {
  PX_ACTION(ActionMenuCheck, ActionCheck)

  ActionMenuCheck() { DescribeKind("ActionMenuCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
