#pragma once
// "Dialogue: Play speech": A character, or the narrator, says a line, with subtitles and voice.
// Until speech and conversations can be driven from scripts it has no effect: running it says so, and the
// list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSpeech : public Action {
  PX_ACTION(ActionSpeech, Action)

  ActionSpeech() { DescribeKind("ActionSpeech"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
