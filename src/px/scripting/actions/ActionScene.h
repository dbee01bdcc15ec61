#pragma once
// "Scene: Switch": Changes to another scene, chosen by number or by name.
// Until scene changes can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionScene : public Action {
  PX_ACTION(ActionScene, Action)

  ActionScene() { DescribeKind("ActionScene"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
