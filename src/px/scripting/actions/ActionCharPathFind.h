#pragma once
// "Character: Move to point": Walks or runs a character to a marker, finding a way across the walkable area.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharPathFind : public Action {
  PX_ACTION(ActionCharPathFind, Action)

  ActionCharPathFind() { DescribeKind("ActionCharPathFind"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
