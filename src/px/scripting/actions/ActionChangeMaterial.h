#pragma once
// "Object: Change material": Changes the material an object is drawn with.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionChangeMaterial : public Action {
  PX_ACTION(ActionChangeMaterial, Action)

  ActionChangeMaterial() { DescribeKind("ActionChangeMaterial"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
