#pragma once
// "Scene: Switch previous": Changes back to the scene that was open before.
// Until scene changes can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSceneSwitchPrevious : public Action {
  PX_ACTION(ActionSceneSwitchPrevious, Action)

  ActionSceneSwitchPrevious() { DescribeKind("ActionSceneSwitchPrevious"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
