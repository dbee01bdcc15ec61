#pragma once
// "Character: Face direction": Turns a character to face a direction.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharFaceDirection : public Action {
  PX_ACTION(ActionCharFaceDirection, Action)

  ActionCharFaceDirection() { DescribeKind("ActionCharFaceDirection"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
