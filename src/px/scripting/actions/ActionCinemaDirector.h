#pragma once
// "ThirdParty: Cinema Director": Would drive another vendor's cutscene tool; this game does not contain it,
// so it does nothing and finishes at once.

#include "px/scripting/Action.h"

namespace PX {

class ActionCinemaDirector : public Action {
  PX_ACTION(ActionCinemaDirector, Action)

  ActionCinemaDirector() { DescribeKind("ActionCinemaDirector"); }

  float Run() override { return 0.f; }
};

}  // namespace PX
