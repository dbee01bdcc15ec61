#pragma once
// "Object: Change Tint map": Changes the tint map that colours characters.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionTintMap : public Action {
  PX_ACTION(ActionTintMap, Action)

  ActionTintMap() { DescribeKind("ActionTintMap"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
