#pragma once
// "Sound: Play one-shot": Plays a sound clip once, without a sound object.
// Until sound can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSoundShot : public Action {
  PX_ACTION(ActionSoundShot, Action)

  ActionSoundShot() { DescribeKind("ActionSoundShot"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
