#pragma once
// "Scene: Check attribute": Tests one of the current scene's attributes.
// Until scene changes can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionSceneCheckAttribute : public ActionCheck {
  PX_ACTION(ActionSceneCheckAttribute, ActionCheck)

  ActionSceneCheckAttribute() { DescribeKind("ActionSceneCheckAttribute"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
