#pragma once
// "Sound: Change footsteps": Changes the footstep sounds a character makes.
// Until sound can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionFootstepSounds : public Action {
  PX_ACTION(ActionFootstepSounds, Action)

  ActionFootstepSounds() { DescribeKind("ActionFootstepSounds"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
