#pragma once
// "Dialogue: Check Conv exhausted": Tests whether a conversation has no dialogue options left to choose.
// Until speech and conversations can be driven from scripts it has no effect: running it says so, and it
// takes its fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionCheckConversationExhausted : public ActionCheck {
  PX_ACTION(ActionCheckConversationExhausted, ActionCheck)

  ActionCheckConversationExhausted() { DescribeKind("ActionCheckConversationExhausted"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
