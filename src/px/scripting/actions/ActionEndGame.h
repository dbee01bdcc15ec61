#pragma once
// "Engine: End game": Quits the game, loads the autosave, starts the current scene afresh or restarts the
// whole game.
// Until the engine services it drives can be driven from scripts it has no effect: running it says so, and
// the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionEndGame : public Action {
  PX_ACTION(ActionEndGame, Action)

  ActionEndGame() { DescribeKind("ActionEndGame"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
