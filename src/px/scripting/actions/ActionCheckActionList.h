#pragma once
// "Check running": passes when the target list (or any instance of the target asset) runs, or, with
// checkSelfSkipping, when its own list is being skipped. Skipped, it takes the branch it took in the real
// run only when its target is skippable (a background list is not fast-forwarded, so it is tested afresh).

#include <memory>

#include "px/scripting/ActionCheck.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionListTarget.h"

namespace PX {

class ActionCheckActionList : public ActionCheck {
  PX_ACTION(ActionCheckActionList, ActionCheck)

  ActionListTarget target;
  bool checkSelfSkipping = false;

  ActionCheckActionList();
  static std::unique_ptr<ActionCheckActionList> CreateNew(ActionList* list);
  static std::unique_ptr<ActionCheckActionList> CreateNew(const ActionListAsset* asset);

  void AssignValues(Parameters parameters) override;
  bool CheckCondition() override;
  bool RepeatsBranchWhenSkipped() const override { return !checkSelfSkipping && target.IsSkippable(); }

  void CollectDataLinks(ActionDataLinks& links) const override {
    if (!checkSelfSkipping) links.List(target, "its target");
  }

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
