#pragma once
// "Dialogue: Stop speech": Ends the lines being spoken now.
// Until speech and conversations can be driven from scripts it has no effect: running it says so, and the
// list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSpeechStop : public Action {
  PX_ACTION(ActionSpeechStop, Action)

  ActionSpeechStop() { DescribeKind("ActionSpeechStop"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
