#pragma once
// "Object: Blend shape": Changes the weight of one of an object's blend shapes.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionBlendShape : public Action {
  PX_ACTION(ActionBlendShape, Action)

  ActionBlendShape() { DescribeKind("ActionBlendShape"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
