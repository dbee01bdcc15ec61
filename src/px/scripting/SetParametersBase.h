#pragma once
// Base of the components that fill an action list's parameters from outside before it runs (when a trigger
// fires, when a hotspot or an item is used). It keeps one set of values for the first run and one for each
// later run, and copies a set into the target parameters by position.

#include <span>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/ActionParameter.h"

namespace PX {

class ActionList;
class ActionListAsset;

class SetParametersBase : public Component {
  PX_TYPE(SetParametersBase, Component)

  // One set of values to send.
  struct GUIData {
    std::vector<ActionParameter> fromParameters;
    std::vector<int> parameterIDs;  // the target parameters the values were made for, by position

    void VisitFields(FieldVisitor& v) { PX_FIELDS(v, fromParameters, parameterIDs); }
  };

  GUIData initialGUIData;
  std::vector<GUIData> successiveGUIData;

  // The values for a run: the initial set for run index 0 or less, else successive set runIndex - 1
  // (null when there is no such set).
  const GUIData* GetFromParameters(int runIndex) const;
  // Sends the values for that run into the target parameters (see BulkAssignParameterValues).
  void AssignParameterValues(std::span<ActionParameter> target, int runIndex, bool sendingToAsset,
                             bool isAssetFile) const;
  // Into a scene list's parameters: its own, or with an asset source the asset's working parameters (when
  // it shares them, syncParamValues) or its own copies of them.
  void AssignParameterValues(ActionList& list, int runIndex) const;
  // Into an asset's working parameters, when it has any.
  void AssignParameterValues(const ActionListAsset& asset, int runIndex) const;

  // Copies each source value into the target parameter at the same position; targets beyond the sources
  // keep their values. A scene-object value takes its reference mode along, and when it goes to an asset
  // (other than an asset file's own action) as a scene instance it is sent as its constant ID, since an
  // asset cannot hold the object itself (warning "<name> requires a ConstantID script component!" when
  // the object has none).
  static void BulkAssignParameterValues(std::span<ActionParameter> target,
                                        std::span<const ActionParameter> from, bool sendingToAsset,
                                        bool isAssetFile);

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, initialGUIData, successiveGUIData);
  }
};

}  // namespace PX
