#pragma once
// "Object: Animate": Plays an animation on an object.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionAnim : public Action {
  PX_ACTION(ActionAnim, Action)

  ActionAnim() { DescribeKind("ActionAnim"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
