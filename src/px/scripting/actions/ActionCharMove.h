#pragma once
// "Character: Move along path": Sends a character along a path of points, or stops it where it is.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharMove : public Action {
  PX_ACTION(ActionCharMove, Action)

  ActionCharMove() { DescribeKind("ActionCharMove"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
