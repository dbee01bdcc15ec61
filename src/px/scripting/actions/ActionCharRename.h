#pragma once
// "Character: Rename": Changes the name shown for a character in subtitles.
// Until characters can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCharRename : public Action {
  PX_ACTION(ActionCharRename, Action)

  ActionCharRename() { DescribeKind("ActionCharRename"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
