#pragma once
// "Custom: Unlock Steam Achievement": Would unlock an achievement in an online store; this game has no store
// link, so it does nothing.
// Until  can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionUnlockAchievement : public Action {
  PX_ACTION(ActionUnlockAchievement, Action)

  ActionUnlockAchievement() { DescribeKind("ActionUnlockAchievement"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
