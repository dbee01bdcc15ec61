#pragma once
// "Hotspot: Enable or disable": Turns a hotspot on or off.
// Until hotspots can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionHotspotEnable : public Action {
  PX_ACTION(ActionHotspotEnable, Action)

  ActionHotspotEnable() { DescribeKind("ActionHotspotEnable"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
