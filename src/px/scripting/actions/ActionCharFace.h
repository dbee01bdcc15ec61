#pragma once
// "Character: Face object": Turns a character to face an object or another character.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharFace : public Action {
  PX_ACTION(ActionCharFace, Action)

  ActionCharFace() { DescribeKind("ActionCharFace"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
