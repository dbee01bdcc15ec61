#pragma once
// "Character: Hold object": Puts an object in a character's hand.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharHold : public Action {
  PX_ACTION(ActionCharHold, Action)

  ActionCharHold() { DescribeKind("ActionCharHold"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
