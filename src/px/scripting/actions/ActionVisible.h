#pragma once
// "Object: Visibility": Shows or hides an object.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionVisible : public Action {
  PX_ACTION(ActionVisible, Action)

  ActionVisible() { DescribeKind("ActionVisible"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
