#pragma once
// "Hotspot: Check interaction enabled": Tests whether one of a hotspot's interactions is on.
// Until hotspots can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionInteractionCheck : public ActionCheck {
  PX_ACTION(ActionInteractionCheck, ActionCheck)

  ActionInteractionCheck() { DescribeKind("ActionInteractionCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
