#pragma once
// "Input: Toggle active": Turns an active input (a button that runs a list when pressed) on or off.
// Until player input can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionInputActive : public Action {
  PX_ACTION(ActionInputActive, Action)

  ActionInputActive() { DescribeKind("ActionInputActive"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
