#pragma once
// "Character: Switch Portrait": Changes the portrait shown beside a character's lines.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharPortrait : public Action {
  PX_ACTION(ActionCharPortrait, Action)

  ActionCharPortrait() { DescribeKind("ActionCharPortrait"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
