#pragma once
// "Save: Save or load": Saves the game in a slot, or loads one.
// Until saving can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSaveHandle : public Action {
  PX_ACTION(ActionSaveHandle, Action)

  ActionSaveHandle() { DescribeKind("ActionSaveHandle"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
