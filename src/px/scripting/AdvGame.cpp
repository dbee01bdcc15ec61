/*
 * Gives scripts static entry points for running asset lists, converting text and working out
 * formulas. The run and skip variants choose their arguments, set a parameter where asked, and end
 * in the five-argument RunActionListAsset, which makes the temporary list and hands it the asset's
 * actions. The remaining functions pass their work to Resources, TextTokens and FormulaEvaluator.
 */
#include "px/scripting/AdvGame.h"

#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/References.h"
#include "px/core/Resources.h"
#include "px/persistence/ConstantID.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/FormulaEvaluator.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/TextTokens.h"

namespace PX {

namespace {
// GetReferences and ClearReferencesCache must use the same key, or clearing would act on a
// different entry from the one loaded.
constexpr const char* kReferences = "References";
}  // namespace

RuntimeActionList* AdvGame::RunActionListAsset(const ActionListAsset* asset, Conversation* endConversation,
                                               int i, bool doSkip, bool addToSkipQueue) {
  if (!KickStarter::actionListAssetManager()) {
    PXDebug::LogWarning(
        "Cannot run an ActionList asset file without the presence of the Action List Asset Manager component "
        "- "
        "is this an PX scene?");
    return nullptr;
  }
  // A null or empty asset is turned away without a message, before MakeFor is called, so no
  // temporary list is made with nothing to run.
  if (!asset || asset->actions.empty()) return nullptr;
  RuntimeActionList* list = RuntimeActionList::MakeFor(*asset);
  if (!list) return nullptr;
  list->DownloadActions(asset, endConversation, i, doSkip, addToSkipQueue);
  return list;
}

RuntimeActionList* AdvGame::RunActionListAsset(const ActionListAsset* asset) {
  return RunActionListAsset(asset, nullptr, 0, false, true);
}

RuntimeActionList* AdvGame::RunActionListAssetSettingParameter(const ActionListAsset* asset, int parameterID,
                                                               int parameterValue) {
  // The value is set before the run is requested. An ID that finds no parameter is passed over
  // silently and one that is not integer-based is logged, but the asset is run in both cases.
  if (asset && parameterID >= 0) {
    if (ActionParameter* parameter = asset->GetParameter(parameterID)) {
      if (parameter->IsIntegerBased()) {
        parameter->SetValue(parameterValue);
      } else {
        PXDebug::LogWarning("Cannot update " + asset->name + "'s parameter '" + parameter->label +
                            "' because it's value is not integer-based.");
      }
    }
  }
  return RunActionListAsset(asset);
}

RuntimeActionList* AdvGame::RunActionListAssetWithObject(const ActionListAsset* asset, Object* object) {
  // Only the first parameter is considered. An asset without parameters is run as it is, with no
  // warning.
  if (asset && !asset->GetParameters().empty()) {
    ActionParameter& first = asset->GetParameters().front();
    if (first.parameterType == ParameterType::SceneObject) {
      // A null object, or one without a ConstantID component, is passed on with ID 0.
      const ConstantID* identity = object ? object->GetComponent<ConstantID>() : nullptr;
      first.SetValue(object, identity ? identity->constantID : 0);
    } else {
      PXDebug::LogWarning("Cannot update " + asset->name + "'s parameter '" + first.label +
                          "' because it does not hold a GameObject.");
    }
  }
  return RunActionListAsset(asset);
}

RuntimeActionList* AdvGame::RunActionListAssetFromIndex(const ActionListAsset* asset, int i,
                                                        bool addToSkipQueue) {
  return RunActionListAsset(asset, nullptr, i, false, addToSkipQueue);
}

RuntimeActionList* AdvGame::RunActionListAssetThenConversation(const ActionListAsset* asset,
                                                               Conversation* endConversation) {
  return RunActionListAsset(asset, endConversation, 0, false, true);
}

RuntimeActionList* AdvGame::SkipActionListAsset(const ActionListAsset* asset) {
  return RunActionListAsset(asset, nullptr, 0, true, false);
}

RuntimeActionList* AdvGame::SkipActionListAsset(const ActionListAsset* asset, int i,
                                                Conversation* endConversation) {
  return RunActionListAsset(asset, endConversation, i, true, false);
}

const References* AdvGame::GetReferences() {
  return Resources::Load<References>(kReferences);
}

void AdvGame::ClearReferencesCache() {
  Resources::Provide(kReferences, nullptr);
}

std::string AdvGame::ConvertTokens(const std::string& text) {
  // The language is read at each call, so a changed option applies from the next conversion on.
  return ConvertTokens(text, Options::GetLanguage());
}

std::string AdvGame::ConvertTokens(const std::string& text, int language, LocalVariables* localVariables,
                                   std::span<const ActionParameter> parameters) {
  return TextTokens::Convert(text, language, localVariables, parameters);
}

std::optional<double> AdvGame::CalculateFormula(std::string_view formula) {
  // Tokens are not replaced here, so they must be converted beforehand. "7/2" is evaluated as
  // "number(7 div 2)" and gives 3.5, while "5/0" gives infinity and so returns nothing.
  return FormulaEvaluator::Evaluate(formula);
}

}  // namespace PX
