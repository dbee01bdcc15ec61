#pragma once
// "Hotspot: Rename": Changes the name shown for a hotspot.
// Until hotspots can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionRename : public Action {
  PX_ACTION(ActionRename, Action)

  ActionRename() { DescribeKind("ActionRename"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
