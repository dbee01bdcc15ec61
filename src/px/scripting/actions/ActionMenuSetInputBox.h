#pragma once
// "Menu: Set Input box text": Sets the text of a menu's input box.
// Until menus can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionMenuSetInputBox : public Action {
  PX_ACTION(ActionMenuSetInputBox, Action)

  ActionMenuSetInputBox() { DescribeKind("ActionMenuSetInputBox"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
