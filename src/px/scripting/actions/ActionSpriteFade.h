#pragma once
// "Object: Fade sprite": Fades a sprite in or out.
// Until scene objects can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionSpriteFade : public Action {
  PX_ACTION(ActionSpriteFade, Action)

  ActionSpriteFade() { DescribeKind("ActionSpriteFade"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
