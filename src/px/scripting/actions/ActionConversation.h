#pragma once
// "Dialogue: Start conversation": Shows a conversation's dialogue options; when it overrides them, each
// option leads to its own ending.
// Until speech and conversations can be driven from scripts it has no effect: running it says so, and it
// stops its branch.

#include "px/scripting/ActionCheckMultiple.h"

namespace PX {

class ActionConversation : public ActionCheckMultiple {
  PX_ACTION(ActionConversation, ActionCheckMultiple)

  ActionConversation() { DescribeKind("ActionConversation"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
