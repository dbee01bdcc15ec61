#pragma once
// "Character: NPC follow": Makes a non-player character follow another character, or stop following.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharFollow : public Action {
  PX_ACTION(ActionCharFollow, Action)

  ActionCharFollow() { DescribeKind("ActionCharFollow"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
