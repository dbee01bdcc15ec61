#pragma once
// "Scene: Check": Tests which scene is open now, or which one was open before.
// Until scene changes can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionSceneCheck : public ActionCheck {
  PX_ACTION(ActionSceneCheck, ActionCheck)

  ActionSceneCheck() { DescribeKind("ActionSceneCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
