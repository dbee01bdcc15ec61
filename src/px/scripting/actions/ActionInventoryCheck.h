#pragma once
// "Inventory: Check": Tests whether the player carries an item, and optionally how many of it.
// Until the inventory can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionInventoryCheck : public ActionCheck {
  PX_ACTION(ActionInventoryCheck, ActionCheck)

  ActionInventoryCheck() { DescribeKind("ActionInventoryCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
