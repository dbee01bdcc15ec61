#include "px/scripting/AdvGame.h"

#include "platform/base/Runtime.h"
#include "px/core/References.h"
#include "px/core/Resources.h"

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

}  // namespace PX
