#include "px/scripting/AdvGame.h"

#include "platform/base/Runtime.h"
#include "px/core/References.h"
#include "px/core/Resources.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/FormulaEvaluator.h"
#include "px/scripting/TextTokens.h"

namespace PX {

namespace {
struct AdvGameState {
  AdvGame::RunObserver runObserver;
};
AdvGameState& State() {
  return Platform::Runtime::Current().State<AdvGameState>();
}
constexpr const char* kReferences = "References";
}  // namespace

RuntimeActionList* AdvGame::RunActionListAsset(const ActionListAsset* asset, int i, int startIndex) {
  if (const auto& observer = State().runObserver) observer(asset, i, startIndex);
  return nullptr;
}

void AdvGame::SetRunObserver(RunObserver observer) {
  State().runObserver = std::move(observer);
}

const References* AdvGame::GetReferences() {
  return Resources::Load<References>(kReferences);
}

void AdvGame::ClearReferencesCache() {
  Resources::Provide(kReferences, nullptr);
}

std::string AdvGame::ConvertTokens(const std::string& text) {
  return ConvertTokens(text, Options::GetLanguage());
}

std::string AdvGame::ConvertTokens(const std::string& text, int language, LocalVariables* localVariables,
                                   std::span<const ActionParameter> parameters) {
  return TextTokens::Convert(text, language, localVariables, parameters);
}

std::optional<double> AdvGame::CalculateFormula(std::string_view formula) {
  return FormulaEvaluator::Evaluate(formula);
}

}  // namespace PX
