#pragma once
// "Document: Open": Opens a document for reading.
// Until documents can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionDocumentOpen : public Action {
  PX_ACTION(ActionDocumentOpen, Action)

  ActionDocumentOpen() { DescribeKind("ActionDocumentOpen"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
