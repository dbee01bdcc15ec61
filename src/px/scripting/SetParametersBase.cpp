/*
 * Picks the set of values for a run and copies it by position into the parameters of a list or an
 * asset. The overloads for a list and an asset work out whether the values end up in an asset, and
 * all of them meet in BulkAssignParameterValues. There a scene object may have to be replaced by
 * its constant ID.
 */
#include "px/scripting/SetParametersBase.h"

#include "px/core/PXDebug.h"
#include "px/persistence/ConstantID.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

const SetParametersBase::GUIData* SetParametersBase::GetFromParameters(int runIndex) const {
  if (runIndex <= 0) return &initialGUIData;
  std::size_t index = static_cast<std::size_t>(runIndex - 1);
  // Run 1 reads successive set 0. With two such sets, run 3 asks for index 2 and gets null, and
  // the caller then leaves the target's parameters untouched.
  return index < successiveGUIData.size() ? &successiveGUIData[index] : nullptr;
}

void SetParametersBase::AssignParameterValues(std::span<ActionParameter> target, int runIndex,
                                              bool sendingToAsset, bool isAssetFile) const {
  if (const GUIData* data = GetFromParameters(runIndex))
    BulkAssignParameterValues(target, data->fromParameters, sendingToAsset, isAssetFile);
}

void SetParametersBase::AssignParameterValues(ActionList& list, int runIndex) const {
  if (!list.UsesParameters()) return;
  // Without syncParamValues the list fills its own copies, which can hold the object itself, so no
  // constant ID is needed.
  const bool toAsset = list.source == ActionListSource::AssetFile && list.syncParamValues;
  AssignParameterValues(list.GetParameters(), runIndex, toAsset, false);
}

void SetParametersBase::AssignParameterValues(const ActionListAsset& asset, int runIndex) const {
  if (asset.GetParameters().empty()) return;
  AssignParameterValues(asset.GetParameters(), runIndex, true, false);
}

void SetParametersBase::BulkAssignParameterValues(std::span<ActionParameter> target,
                                                  std::span<const ActionParameter> from, bool sendingToAsset,
                                                  bool isAssetFile) {
  std::size_t count = std::min(target.size(), from.size());
  for (std::size_t i = 0; i < count; ++i) {
    ActionParameter& to = target[i];
    const ActionParameter& source = from[i];
    if (to.parameterType != ParameterType::SceneObject) {
      to.CopyValues(source);
      continue;
    }
    Object* object = source.sceneObject.Get();
    bool byConstantID = sendingToAsset && !isAssetFile &&
                        source.sceneObjectReferences == SceneObjectReferences::ReferenceSceneInstance &&
                        object;
    if (byConstantID) {
      const ConstantID* identity = object->GetComponent<ConstantID>();
      // An ID of 0 counts as having none: the warning is logged and the object itself is sent
      // after all.
      if (identity && identity->constantID != 0) {
        to.SetValue(identity->constantID);
      } else {
        PXDebug::LogWarning(object->Name() + " requires a ConstantID script component!");
        to.SetValue(object, source.intValue);
      }
    } else {
      to.SetValue(object, source.intValue);
    }
    to.sceneObjectReferences = source.sceneObjectReferences;
  }
}

}  // namespace PX
