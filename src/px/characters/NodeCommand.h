#pragma once
// What happens when a character reaches a path's node: an action list runs (given the character through
// one of its parameters), optionally holding the character there until it ends.

#include "px/core/Framework.h"
#include "px/scripting/Cutscene.h"

namespace PX {

class ActionListAsset;

struct NodeCommand {
  Ref<Cutscene> cutscene;
  AssetRef<ActionListAsset> actionListAsset;
  int parameterID = -1;  // the parameter that receives the character's object; -1: none
  bool pausesCharacter = false;

  bool HasCommand() const { return cutscene.Get() != nullptr || actionListAsset.Get() != nullptr; }
  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, cutscene, actionListAsset, parameterID, pausesCharacter); }
};

}  // namespace PX
