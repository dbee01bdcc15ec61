#pragma once
// "Sound: Play ambience": Plays, cross-fades to or stops an ambience track.
// Until sound can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionAmbience : public Action {
  PX_ACTION(ActionAmbience, Action)

  ActionAmbience() { DescribeKind("ActionAmbience"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
