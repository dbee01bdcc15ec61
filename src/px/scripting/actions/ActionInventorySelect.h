#pragma once
// "Inventory: Select": Selects an item, or deselects the selected one.
// Until the inventory can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionInventorySelect : public Action {
  PX_ACTION(ActionInventorySelect, Action)

  ActionInventorySelect() { DescribeKind("ActionInventorySelect"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
