#pragma once
// "Object: Transform": Moves, turns or scales an object, at once or over time.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionTransform : public Action {
  PX_ACTION(ActionTransform, Action)

  ActionTransform() { DescribeKind("ActionTransform"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
