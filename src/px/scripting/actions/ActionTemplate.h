#pragma once
// "Custom: Template": An example action with one ending, to copy when writing a new kind.
// Until  can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionTemplate : public Action {
  PX_ACTION(ActionTemplate, Action)

  ActionTemplate() { DescribeKind("ActionTemplate"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
