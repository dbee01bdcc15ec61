#pragma once
// "Inventory: Add or remove": Gives the player an item, takes one away, or swaps one item for another.
// Until the inventory can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionInventorySet : public Action {
  PX_ACTION(ActionInventorySet, Action)

  ActionInventorySet() { DescribeKind("ActionInventorySet"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
