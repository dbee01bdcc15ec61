#pragma once
// "Hotspot: Change interaction": Turns one of a hotspot's interactions on or off.
// Until hotspots can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionInteraction : public Action {
  PX_ACTION(ActionInteraction, Action)

  ActionInteraction() { DescribeKind("ActionInteraction"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
