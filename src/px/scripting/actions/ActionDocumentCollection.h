#pragma once
// "Document: Add or remove": Adds a document to the player's collection or removes it.
// Until documents can be driven from scripts it has no effect: running it says so, and the list goes on.

#include "px/scripting/Action.h"

namespace PX {

class ActionDocumentCollection : public Action {
  PX_ACTION(ActionDocumentCollection, Action)

  ActionDocumentCollection() { DescribeKind("ActionDocumentCollection"); }

  float Run() override { return NoEffectYet(); }
};

}  // namespace PX
