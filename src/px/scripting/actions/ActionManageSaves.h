#pragma once
// "Save: Manage saves": Renames or deletes a saved game.
// Until saving can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionManageSaves : public Action {
  PX_ACTION(ActionManageSaves, Action)

  ActionManageSaves() { DescribeKind("ActionManageSaves"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
