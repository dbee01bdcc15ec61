#pragma once
// Base of the yes-or-no tests: two endings, one taken when the test passes and one when it fails. A kind
// tests in CheckCondition(); one that tests in its own End() hands the result to ProcessResult itself.

#include "px/scripting/Action.h"

namespace PX {

class ActionCheck : public Action {
  PX_TYPE(ActionCheck, Action)

  ResultAction resultActionTrue = ResultAction::Continue;
  int skipActionTrue = -1;
  std::string skipLabelTrue;
  Ref<ActionList> linkedCutsceneTrue;
  AssetRef<ActionListAsset> linkedAssetTrue;
  ResultAction resultActionFail = ResultAction::Stop;
  int skipActionFail = -1;
  std::string skipLabelFail;
  Ref<ActionList> linkedCutsceneFail;
  AssetRef<ActionListAsset> linkedAssetFail;

  ActionEnd End(const Actions& actions) override;
  virtual bool CheckCondition() { return false; }

  // The pass or the fail ending, with a Skip's target settled.
  ActionEnd ProcessResult(bool result, const Actions& actions) const;
  void SetOutputs(const ActionEnd& actionEndOnPass, const ActionEnd& actionEndOnFail);

  // 0: the pass ending, 1: the fail ending.
  int NumEndings() const override { return 2; }
  ActionEnd DesignedEnding(int i) const override;
  void CollectSkipSlots(std::vector<SkipSlot>& slots) override;

  void VisitFields(FieldVisitor& v) override;

 protected:
  ActionCheck() { numSockets = 2; }
};

}  // namespace PX
