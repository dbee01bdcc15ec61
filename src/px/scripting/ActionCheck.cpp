/*
 * Turns a yes-or-no test into what the list does next. End calls the kind's CheckCondition and
 * passes the answer to ProcessResult, which builds the pass or fail ending from the matching set
 * of fields and settles its Skip target.
 */
#include "px/scripting/ActionCheck.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

ActionEnd ActionCheck::End(const Actions& actions) {
  return ProcessResult(CheckCondition(), actions);
}

// Pass is ending 0 and fail is ending 1. A failed test set to Skip with skipActionFail still at -1
// comes back with target 0.
ActionEnd ActionCheck::ProcessResult(bool result, const Actions& /*actions*/) const {
  return DesignedEnding(result ? 0 : 1).Resolved();
}

// A number other than 0 gives the fail ending, so there is no out-of-range case.
ActionEnd ActionCheck::DesignedEnding(int i) const {
  const bool pass = i == 0;
  ActionEnd end;
  end.resultAction = pass ? resultActionTrue : resultActionFail;
  end.skipAction = pass ? skipActionTrue : skipActionFail;
  end.linkedCutscene = pass ? linkedCutsceneTrue : linkedCutsceneFail;
  end.linkedAsset = pass ? linkedAssetTrue : linkedAssetFail;
  return end;
}

void ActionCheck::SetOutputs(const ActionEnd& onPass, const ActionEnd& onFail) {
  resultActionTrue = onPass.resultAction;
  skipActionTrue = onPass.skipAction;
  linkedCutsceneTrue = onPass.linkedCutscene;
  linkedAssetTrue = onPass.linkedAsset;
  resultActionFail = onFail.resultAction;
  skipActionFail = onFail.skipAction;
  linkedCutsceneFail = onFail.linkedCutscene;
  linkedAssetFail = onFail.linkedAsset;
}

void ActionCheck::CollectSkipSlots(std::vector<SkipSlot>& slots) {
  Super::CollectSkipSlots(slots);
  // The slots point into this action's own fields, so they hold only while the action lives.
  slots.push_back({&skipActionTrue, &skipLabelTrue, "skipActionTrue"});
  slots.push_back({&skipActionFail, &skipLabelFail, "skipActionFail"});
}

void ActionCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, resultActionTrue);
  v.IndexOrLabel("skipActionTrue", skipActionTrue, skipLabelTrue);
  PX_FIELDS(v, linkedCutsceneTrue, linkedAssetTrue, resultActionFail);
  v.IndexOrLabel("skipActionFail", skipActionFail, skipLabelFail);
  PX_FIELDS(v, linkedCutsceneFail, linkedAssetFail);
}

}  // namespace PX
