#pragma once
// "Engine: Control sequence": Plays, pauses, resumes or stops a sequence of the engine's sequencer.
// Until the engine services it drives can be driven from scripts it has no effect: running it says so, and
// the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSequencer : public Action {
  PX_ACTION(ActionSequencer, Action)

  ActionSequencer() { DescribeKind("ActionSequencer"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
