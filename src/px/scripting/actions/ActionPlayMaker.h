#pragma once
// "ThirdParty: PlayMaker": Would drive another vendor's visual scripting tool; this game does not contain it,
// so it does nothing and finishes at once.

#include "px/scripting/Action.h"

namespace PX {

class ActionPlayMaker : public Action {
  PX_ACTION(ActionPlayMaker, Action)

  ActionPlayMaker() { DescribeKind("ActionPlayMaker"); }

  float Run() override { return 0.f; }
};

}  // namespace PX
