#pragma once
// "Object: Add or remove": Adds an object to the scene from a template, or removes one from the scene.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionInstantiate : public Action {
  PX_ACTION(ActionInstantiate, Action)

  ActionInstantiate() { DescribeKind("ActionInstantiate"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
