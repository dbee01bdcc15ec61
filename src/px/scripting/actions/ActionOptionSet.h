#pragma once
// "Save: Set Option": Changes one of the player's options: a language, subtitles or a volume.
// Until saving can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionOptionSet : public Action {
  PX_ACTION(ActionOptionSet, Action)

  ActionOptionSet() { DescribeKind("ActionOptionSet"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
