#pragma once
// "Moveable: Check held by player": Tests whether the player is holding a draggable object.
// Until moveable objects can be driven from scripts it has no effect: running it says so, and it takes its
// fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionMoveableCheck : public ActionCheck {
  PX_ACTION(ActionMoveableCheck, ActionCheck)

  ActionMoveableCheck() { DescribeKind("ActionMoveableCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
