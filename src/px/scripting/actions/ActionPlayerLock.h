#pragma once
// "Player: Constrain": Stops the player from walking, running or moving in chosen directions, or lifts those
// limits.
// Until players can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionPlayerLock : public Action {
  PX_ACTION(ActionPlayerLock, Action)

  ActionPlayerLock() { DescribeKind("ActionPlayerLock"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
