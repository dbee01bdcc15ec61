#pragma once
// "Kill": ends a scene list, or every running instance of an asset. Ending its own list ends it at once:
// no later action of it runs.

#include <memory>

#include "px/scripting/Action.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionListTarget.h"

namespace PX {

class ActionStopActionList : public Action {
  PX_ACTION(ActionStopActionList, Action)

  ActionListTarget target;

  ActionStopActionList();
  static std::unique_ptr<ActionStopActionList> CreateNew(ActionList* list);
  // Ends every running instance of the asset.
  static std::unique_ptr<ActionStopActionList> CreateNew(const ActionListAsset* asset);

  void AssignValues(Parameters parameters) override;
  float Run() override;

  void CollectDataLinks(ActionDataLinks& links) const override { links.List(target, "its target"); }

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
