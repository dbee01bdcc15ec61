#pragma once
// "Engine: Manage systems": Turns the game's systems (cursor, input, interaction, dragging, menus, movement,
// camera, triggers, player) on or off, and can change the movement method.
// Until the engine services it drives can be driven from scripts it has no effect: running it says so, and
// the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSystemLock : public Action {
  PX_ACTION(ActionSystemLock, Action)

  ActionSystemLock() { DescribeKind("ActionSystemLock"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
