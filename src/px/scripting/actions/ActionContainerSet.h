#pragma once
// "Container: Add or remove": Puts items into a container or takes them out.
// Until containers can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionContainerSet : public Action {
  PX_ACTION(ActionContainerSet, Action)

  ActionContainerSet() { DescribeKind("ActionContainerSet"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
