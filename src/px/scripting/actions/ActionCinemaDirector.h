#pragma once
// "ThirdParty: Cinema Director": Would drive another vendor's cutscene tool; this game does not contain it,
// so it does nothing.
// Until  can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionCinemaDirector : public Action {
  PX_ACTION(ActionCinemaDirector, Action)

  ActionCinemaDirector() { DescribeKind("ActionCinemaDirector"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
