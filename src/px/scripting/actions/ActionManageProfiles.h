#pragma once
// "Save: Manage profiles": Creates, renames, deletes or switches options profiles.
// Until saving can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionManageProfiles : public Action {
  PX_ACTION(ActionManageProfiles, Action)

  ActionManageProfiles() { DescribeKind("ActionManageProfiles"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
