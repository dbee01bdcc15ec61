#pragma once
// "Custom: Check Language": Checks which Lenguage is currently set.
// Until  can be driven from scripts it has no effect: running it says so, and it takes its fail ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionCheckLanguage : public ActionCheck {
  PX_ACTION(ActionCheckLanguage, ActionCheck)

  ActionCheckLanguage() { DescribeKind("ActionCheckLanguage"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
