#pragma once
// Static helpers of the scripting system: running action-list assets, and the cache of the References
// record.
//
// Running an asset makes a temporary scene list from it (RuntimeActionList) and returns that list, or null
// when the asset cannot run. The short forms of the core call have names of their own, since their
// arguments (ints, flags) would otherwise convert silently into each other's.

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "px/core/Framework.h"

namespace PX {

class ActionListAsset;
class ActionParameter;
class Conversation;
class LocalVariables;
class References;
class RuntimeActionList;

class AdvGame {
 public:
  // The core: from action i, opening endConversation when it ends; skipping it when doSkip is set.
  static RuntimeActionList* RunActionListAsset(const ActionListAsset* asset, Conversation* endConversation,
                                               int i, bool doSkip, bool addToSkipQueue);
  // From the start, queued for skipping, parameters as they are.
  static RuntimeActionList* RunActionListAsset(const ActionListAsset* asset);
  // Sets an integer-based parameter first (parameterID -1: none).
  static RuntimeActionList* RunActionListAssetSettingParameter(const ActionListAsset* asset, int parameterID,
                                                               int parameterValue);
  // Sets the first parameter, which must be a scene object, first.
  static RuntimeActionList* RunActionListAssetWithObject(const ActionListAsset* asset, Object* object);
  static RuntimeActionList* RunActionListAssetFromIndex(const ActionListAsset* asset, int i,
                                                        bool addToSkipQueue);
  static RuntimeActionList* RunActionListAssetThenConversation(const ActionListAsset* asset,
                                                               Conversation* endConversation);
  // Runs all of it at once, as a skipped cutscene.
  static RuntimeActionList* SkipActionListAsset(const ActionListAsset* asset);
  static RuntimeActionList* SkipActionListAsset(const ActionListAsset* asset, int i,
                                                Conversation* endConversation);

  // The References record, loaded on first need and kept for the run; null when there is none.
  static const References* GetReferences();
  static void ClearReferencesCache();

  // The text with its tokens replaced (see TextTokens): in the current language, or in the one given;
  // with the current scene's local variables unless a component is given; parameter tokens only when
  // parameters are given.
  static std::string ConvertTokens(const std::string& text);
  static std::string ConvertTokens(const std::string& text, int language,
                                   LocalVariables* localVariables = nullptr,
                                   std::span<const ActionParameter> parameters = {});

  // A designer's formula worked out as a number (see FormulaEvaluator); nothing when it is empty, does not
  // parse or gives no finite number. The caller reports the failure and keeps its old value.
  static std::optional<double> CalculateFormula(std::string_view formula);
};

}  // namespace PX
