#pragma once
// "ThirdParty: PlayMaker": Would drive another vendor's visual scripting tool; this game does not contain it,
// so it does nothing.
// Until  can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionPlayMaker : public Action {
  PX_ACTION(ActionPlayMaker, Action)

  ActionPlayMaker() { DescribeKind("ActionPlayMaker"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
