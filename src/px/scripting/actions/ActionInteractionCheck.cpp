/*
 * Answers whether a chosen button of a hotspot is enabled, without changing anything. AssignValues
 * must have stored the hotspot before CheckCondition looks for the button on it.
 */
#include "px/scripting/actions/ActionInteractionCheck.h"

namespace PX {

std::unique_ptr<ActionInteractionCheck> ActionInteractionCheck::CreateNew(Hotspot* hotspot,
                                                                          InteractionType type, int number) {
  auto action = std::make_unique<ActionInteractionCheck>();
  action->target.hotspot = hotspot;
  action->choice.interactionType = type;
  action->choice.number = number;
  return action;
}

void ActionInteractionCheck::AssignValues(Parameters parameters) {
  runtimeHotspot_ = target.Resolve(parameters);
}

bool ActionInteractionCheck::CheckCondition() {
  Hotspot* hotspot = runtimeHotspot_.Get();
  if (hotspot == nullptr) {
    LogError("Cannot check an interaction - no hotspot is set, or it no longer exists.");
    return false;
  }
  std::string error;
  const Button* button = choice.Find(*hotspot, error);
  // A button that cannot be found gives the same false as a disabled one; only the logged error
  // tells the two apart.
  if (button == nullptr) {
    LogError("Cannot check an interaction - " + error);
    return false;
  }
  // The flag is stored as disabled, so it is inverted to make an enabled button pass.
  return !button->isDisabled;
}

void ActionInteractionCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  choice.VisitFields(v);
}

}  // namespace PX
