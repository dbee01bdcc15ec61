#pragma once
// "Document: Check": Tests whether the player has collected a document.
// Until documents can be driven from scripts it has no effect: running it says so, and it takes its fail
// ending.

#include "px/scripting/ActionCheck.h"

namespace PX {

class ActionDocumentCheck : public ActionCheck {
  PX_ACTION(ActionDocumentCheck, ActionCheck)

  ActionDocumentCheck() { DescribeKind("ActionDocumentCheck"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
