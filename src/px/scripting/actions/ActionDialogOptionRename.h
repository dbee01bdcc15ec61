#pragma once
// "Dialogue: Rename option": Changes the text of a dialogue option.
// Until speech and conversations can be driven from scripts it has no effect: running it says so, and the
// list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionDialogOptionRename : public Action {
  PX_ACTION(ActionDialogOptionRename, Action)

  ActionDialogOptionRename() { DescribeKind("ActionDialogOptionRename"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
