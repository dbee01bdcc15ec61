#pragma once
// "Dialogue: Toggle option": Turns dialogue options of a conversation on or off.
// Until speech and conversations can be driven from scripts it has no effect: running it says so, and the
// list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionDialogOption : public Action {
  PX_ACTION(ActionDialogOption, Action)

  ActionDialogOption() { DescribeKind("ActionDialogOption"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
