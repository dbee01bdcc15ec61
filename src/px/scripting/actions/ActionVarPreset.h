#pragma once
// "Variable: Assign preset": Gives variables the values of one of their presets.
// Until variables can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionVarPreset : public Action {
  PX_ACTION(ActionVarPreset, Action)

  ActionVarPreset() { DescribeKind("ActionVarPreset"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
