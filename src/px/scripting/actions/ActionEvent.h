#pragma once
// "Object: Call event": Calls methods that an object's components offer for calling, in order.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionEvent : public Action {
  PX_ACTION(ActionEvent, Action)

  ActionEvent() { DescribeKind("ActionEvent"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
