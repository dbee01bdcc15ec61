#include "px/scripting/ActionCheck.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

ActionEnd ActionCheck::End(const Actions& actions) {
  return ProcessResult(CheckCondition(), actions);
}

ActionEnd ActionCheck::ProcessResult(bool result, const Actions& /*actions*/) const {
  ActionEnd end;
  end.resultAction = result ? resultActionTrue : resultActionFail;
  end.skipAction = result ? skipActionTrue : skipActionFail;
  end.linkedCutscene = result ? linkedCutsceneTrue : linkedCutsceneFail;
  end.linkedAsset = result ? linkedAssetTrue : linkedAssetFail;
  return end.Resolved();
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

void ActionCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, resultActionTrue, skipActionTrue, linkedCutsceneTrue, linkedAssetTrue, resultActionFail,
            skipActionFail, linkedCutsceneFail, linkedAssetFail);
}

}  // namespace PX
