#pragma once
// "Object: Set parent": Attaches an object to another one, or frees it.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionParent : public Action {
  PX_ACTION(ActionParent, Action)

  ActionParent() { DescribeKind("ActionParent"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
