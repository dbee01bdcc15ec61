#pragma once
// "Save: Check": Tests the saved games: how many there are, whether a slot is used, or whether the game was
// just loaded.
// Until saving can be driven from scripts it has no effect: running it says so, and it takes its fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionSaveCheck : public ActionCheck {
  PX_ACTION(ActionSaveCheck, ActionCheck)

  ActionSaveCheck() { DescribeKind("ActionSaveCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
