#pragma once
// "Engine: Play movie clip": Plays a movie clip, full screen or on an object.
// Until the engine services it drives can be driven from scripts it has no effect: running it says so, and
// the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionMovie : public Action {
  PX_ACTION(ActionMovie, Action)

  ActionMovie() { DescribeKind("ActionMovie"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
