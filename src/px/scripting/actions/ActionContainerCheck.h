#pragma once
// "Container: Check": Tests whether a container holds an item.
// Until containers can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionContainerCheck : public ActionCheck {
  PX_ACTION(ActionContainerCheck, ActionCheck)

  ActionContainerCheck() { DescribeKind("ActionContainerCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
