#pragma once
// "Object: Record transform": Stores an object's position, rotation or scale in a variable.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionTransformRecord : public Action {
  PX_ACTION(ActionTransformRecord, Action)

  ActionTransformRecord() { DescribeKind("ActionTransformRecord"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
