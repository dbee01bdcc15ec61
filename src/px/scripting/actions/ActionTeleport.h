#pragma once
// "Object: Teleport": Puts an object or character at a marker at once.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionTeleport : public Action {
  PX_ACTION(ActionTeleport, Action)

  ActionTeleport() { DescribeKind("ActionTeleport"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
