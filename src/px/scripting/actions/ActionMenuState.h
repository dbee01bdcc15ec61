#pragma once
// "Menu: Change state": Turns a menu on or off, locks or unlocks it, or shows or hides one of its elements.
// Until menus can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionMenuState : public Action {
  PX_ACTION(ActionMenuState, Action)

  ActionMenuState() { DescribeKind("ActionMenuState"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
