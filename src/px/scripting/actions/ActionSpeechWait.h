#pragma once
// "Dialogue: Wait for speech": Waits until a character has finished speaking.
// Until speech and conversations can be driven from scripts it has no effect: running it says so, and the
// list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSpeechWait : public Action {
  PX_ACTION(ActionSpeechWait, Action)

  ActionSpeechWait() { DescribeKind("ActionSpeechWait"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
