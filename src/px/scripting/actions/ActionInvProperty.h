#pragma once
// "Inventory: Property to Variable": Copies the value of one of an item's properties into a variable.
// Until the inventory can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionInvProperty : public Action {
  PX_ACTION(ActionInvProperty, Action)

  ActionInvProperty() { DescribeKind("ActionInvProperty"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
