#pragma once
// "Sound: Change volume": Changes a sound object's volume, at once or over time.
// Until sound can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionVolume : public Action {
  PX_ACTION(ActionVolume, Action)

  ActionVolume() { DescribeKind("ActionVolume"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
