#pragma once
// "Inventory: Crafting": Crafts what the ingredients make, or clears the ingredients.
// Until the inventory can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionInventoryCrafting : public Action {
  PX_ACTION(ActionInventoryCrafting, Action)

  ActionInventoryCrafting() { DescribeKind("ActionInventoryCrafting"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
