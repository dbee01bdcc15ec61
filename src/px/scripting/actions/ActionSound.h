#pragma once
// "Sound: Play": Plays, fades or stops a sound object.
// Until sound can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSound : public Action {
  PX_ACTION(ActionSound, Action)

  ActionSound() { DescribeKind("ActionSound"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
