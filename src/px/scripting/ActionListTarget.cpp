/*
 * Works out which scene list or asset an action aims at. AssignValues must come first in each run:
 * it stores its result in runtimeList_ or runtimeAsset_, and List, Asset, IsSkippable and Contains
 * answer from that result. KnownBeforeRunning stands apart: it reads the data fields and never the
 * stored result, so it can be asked before anything runs.
 */
#include "px/scripting/ActionListTarget.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/RuntimeActionList.h"

namespace PX {

ActionListTarget ActionListTarget::Of(ActionList* list) {
  ActionListTarget target;
  target.listSource = ActionListSource::InScene;
  target.actionList = list;
  return target;
}

ActionListTarget ActionListTarget::Of(const ActionListAsset* asset) {
  ActionListTarget target;
  target.listSource = ActionListSource::AssetFile;
  target.actionListAsset =
      AssetRef<ActionListAsset>(asset, asset ? ActionListAsset::PathOf(asset->name) : std::string());
  return target;
}

std::optional<ActionListTarget::Known> ActionListTarget::KnownBeforeRunning(
    const ActionListAssetLookup& assets) const {
  if (listSource == ActionListSource::AssetFile) {
    if (actionListAssetParameterID >= 0) return std::nullopt;
    const ActionListAsset* asset = assets(actionListAsset);
    if (!asset) return std::nullopt;
    return Known{nullptr, asset, asset->useParameters, asset->parameters, "the asset '" + asset->name + "'"};
  }
  // A target named by constant ID alone has a null link and so ends here. An ID beside a set link
  // does not prevent an answer.
  ActionList* list = actionList.Get();
  if (!list || actionListParameterID >= 0) return std::nullopt;
  Known known{list, nullptr, list->useParameters, list->parameters, "the list '" + list->Name() + "'"};
  if (list->source != ActionListSource::AssetFile) return known;
  // Its values go where its actions look for them: the asset's parameters, or its own copies of them.
  const ActionListAsset* asset = assets(list->assetFile);
  if (!asset) return std::nullopt;
  known.takesParameters = asset->useParameters;
  // A list with two parameters of its own and syncParamValues off keeps those two; with none, or
  // with syncing on, the asset's are used. The span views the owner's parameters without copying
  // them, so a Known must not outlive a change to them.
  if (list->syncParamValues || list->parameters.empty()) known.parameters = asset->parameters;
  return known;
}

void ActionListTarget::AssignValues(const Action& owner, Action::Parameters parameters) {
  // Both results are cleared first, so a run that finds nothing cannot act on the target of the
  // run before.
  runtimeList_.Reset();
  runtimeAsset_ = nullptr;
  if (listSource == ActionListSource::InScene) {
    // A parameter that fails the type check is passed on as -1, the unbound value.
    int boundID = actionListParameterID;
    if (!owner.CheckParameterType(parameters, actionListParameterID, {ParameterType::SceneObject},
                                  "actionList"))
      boundID = -1;
    runtimeList_ =
        ParameterBinding::AssignFile<ActionList>(parameters, boundID, actionListConstantID, actionList.Get());
    if (!runtimeList_ && actionListConstantID != 0)
      owner.LogError("Cannot find the ActionList with Constant ID " + std::to_string(actionListConstantID) +
                     ".");
    return;
  }
  // A copy, so a parameter's asset replaces the named one for this run while the designers' field
  // stays as it was.
  AssetRef<ActionListAsset> named = actionListAsset;
  if (owner.CheckParameterType(parameters, actionListAssetParameterID, {ParameterType::AssetObject},
                               "actionListAsset"))
    named = ParameterBinding::AssignObject(parameters, actionListAssetParameterID, actionListAsset);
  runtimeAsset_ = ActionListAsset::Resolve(named);
  if (!runtimeAsset_ && !named.path.empty())
    owner.LogError("Cannot find the ActionList asset '" + named.path + "'.");
}

ActionList* ActionListTarget::List() const {
  return listSource == ActionListSource::InScene ? runtimeList_.Get() : nullptr;
}

const ActionListAsset* ActionListTarget::Asset() const {
  return listSource == ActionListSource::AssetFile ? runtimeAsset_ : nullptr;
}

bool ActionListTarget::IsSkippable() const {
  if (const ActionList* list = List()) return list->IsSkippable();
  if (const ActionListAsset* asset = Asset()) return asset->IsSkippable();
  // A target that names nothing counts as skippable.
  return true;
}

bool ActionListTarget::Contains(const Action& action) const {
  if (const ActionList* list = List()) return list->IndexOf(&action) >= 0;
  if (const ActionListAsset* asset = Asset()) {
    for (const auto& own : asset->actions)
      if (own.get() == &action) return true;
    // A copy in an instance of a multi-instance asset is the asset's too.
    const auto* instance = dynamic_cast<const RuntimeActionList*>(action.ParentList());
    // An action without a parent list gives a null cast here, and so false.
    return instance && instance->assetSource == asset;
  }
  return false;
}

// The runtime results are left out, so a visitor sees just the designers' fields.
void ActionListTarget::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, listSource, actionList, actionListConstantID, actionListParameterID, actionListAsset,
            actionListAssetParameterID);
}

}  // namespace PX
