#pragma once
// "Player: Switch": Gives the player control of another character.
// Until players can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionPlayerSwitch : public Action {
  PX_ACTION(ActionPlayerSwitch, Action)

  ActionPlayerSwitch() { DescribeKind("ActionPlayerSwitch"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
