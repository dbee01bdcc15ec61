#pragma once
// "Menu: Select element": Gives a menu element the keyboard or controller focus.
// Until menus can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionMenuSelect : public Action {
  PX_ACTION(ActionMenuSelect, Action)

  ActionMenuSelect() { DescribeKind("ActionMenuSelect"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
