#pragma once
// "Object: Send message": Calls a method by name on an object's components, from those they offer, optionally
// with a value.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSendMessage : public Action {
  PX_ACTION(ActionSendMessage, Action)

  ActionSendMessage() { DescribeKind("ActionSendMessage"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
