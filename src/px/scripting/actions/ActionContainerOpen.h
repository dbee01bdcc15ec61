#pragma once
// "Container: Open": Opens a container, so the player can take items from it.
// Until containers can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionContainerOpen : public Action {
  PX_ACTION(ActionContainerOpen, Action)

  ActionContainerOpen() { DescribeKind("ActionContainerOpen"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
