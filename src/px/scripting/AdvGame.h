#pragma once
// Static helpers of the scripting system: running action-list assets, and the cache of the References
// record.

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace PX {

class ActionListAsset;
class ActionParameter;
class LocalVariables;
class References;
class RuntimeActionList;

class AdvGame {
 public:
  // Runs an asset as a temporary scene list from action `startIndex`; `i` is the parameter id to set
  // (-1 for none). The action-list runtime fills this in; until then it only tells the observer.
  static RuntimeActionList* RunActionListAsset(const ActionListAsset* asset, int i, int startIndex);

  // Observes every RunActionListAsset call (tests, debugging tools).
  using RunObserver = std::function<void(const ActionListAsset*, int, int)>;
  static void SetRunObserver(RunObserver observer);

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
