#pragma once
// "Character: Change rendering": Changes how a character is drawn: its sorting, its scale and whether the
// tint map colours it.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharRender : public Action {
  PX_ACTION(ActionCharRender, Action)

  ActionCharRender() { DescribeKind("ActionCharRender"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
