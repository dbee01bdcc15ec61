#pragma once
// "Sound: Play music": Plays, cross-fades to or stops a music track.
// Until sound can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionMusic : public Action {
  PX_ACTION(ActionMusic, Action)

  ActionMusic() { DescribeKind("ActionMusic"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
