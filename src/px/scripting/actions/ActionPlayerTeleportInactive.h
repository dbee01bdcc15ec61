#pragma once
// "Player: Teleport inactive": Moves a player character that is not in control to a marker or another scene.
// Until players can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionPlayerTeleportInactive : public Action {
  PX_ACTION(ActionPlayerTeleportInactive, Action)

  ActionPlayerTeleportInactive() { DescribeKind("ActionPlayerTeleportInactive"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
