#pragma once
// "Object: Highlight": Turns the highlight of an object or item on or off, or flashes it.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionHighlight : public Action {
  PX_ACTION(ActionHighlight, Action)

  ActionHighlight() { DescribeKind("ActionHighlight"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
