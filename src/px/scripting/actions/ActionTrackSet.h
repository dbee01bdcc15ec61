#pragma once
// "Moveable: Set track position": Moves a draggable object to a position along its track.
// Until moveable objects can be driven from scripts it has no effect: running it says so, and the list goes
// on.

#include "px/scripting/Action.h"

namespace PX {

class ActionTrackSet : public Action {
  PX_ACTION(ActionTrackSet, Action)

  ActionTrackSet() { DescribeKind("ActionTrackSet"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
