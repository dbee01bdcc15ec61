#pragma once
// "Inventory: Check selected": Tests whether a given item, or any item, is selected.
// Until the inventory can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionInventoryCheckSelected : public ActionCheck {
  PX_ACTION(ActionInventoryCheckSelected, ActionCheck)

  ActionInventoryCheckSelected() { DescribeKind("ActionInventoryCheckSelected"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
