#pragma once
// "Menu: Set Journal page": Turns a journal to a chosen page.
// Until menus can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionMenuJournal : public Action {
  PX_ACTION(ActionMenuJournal, Action)

  ActionMenuJournal() { DescribeKind("ActionMenuJournal"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
