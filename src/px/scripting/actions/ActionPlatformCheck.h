#pragma once
// "Engine: Check platform": Tests what the game runs on: a phone or tablet, a desktop computer, or a chosen
// platform.
// Until the engine services it drives can be driven from scripts it has no effect: running it says so, and it
// takes its fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionPlatformCheck : public ActionCheck {
  PX_ACTION(ActionPlatformCheck, ActionCheck)

  ActionPlatformCheck() { DescribeKind("ActionPlatformCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
