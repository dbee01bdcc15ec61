#pragma once
// "Engine: Change timescale": Slows game time down or speeds it up; 1 is normal speed and 0 stands still.
// Until the engine services it drives can be driven from scripts it has no effect: running it says so, and
// the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionTimescale : public Action {
  PX_ACTION(ActionTimescale, Action)

  ActionTimescale() { DescribeKind("ActionTimescale"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
