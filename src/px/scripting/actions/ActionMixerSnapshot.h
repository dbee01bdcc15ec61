#pragma once
// "Sound: Set Mixer snapshot": Blends the audio mixer to a snapshot over time.
// Until sound can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionMixerSnapshot : public Action {
  PX_ACTION(ActionMixerSnapshot, Action)

  ActionMixerSnapshot() { DescribeKind("ActionMixerSnapshot"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
