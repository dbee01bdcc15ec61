/*
 * Finds one button of a hotspot and sets its isDisabled flag. The hotspot is settled in
 * AssignValues, but the button is looked up afresh in each Run from the stored choice.
 */
#include "px/scripting/actions/ActionInteraction.h"

namespace PX {

std::unique_ptr<ActionInteraction> ActionInteraction::CreateNew(Hotspot* hotspot, InteractionType type,
                                                                int number, HotspotChange change) {
  auto action = std::make_unique<ActionInteraction>();
  action->target.hotspot = hotspot;
  action->choice.interactionType = type;
  action->choice.number = number;
  action->changeType = change;
  return action;
}

void ActionInteraction::AssignValues(Parameters parameters) {
  runtimeHotspot_ = target.Resolve(parameters);
}

float ActionInteraction::Run() {
  Hotspot* hotspot = runtimeHotspot_.Get();
  if (hotspot == nullptr) {
    LogError("Cannot change an interaction - no hotspot is set, or it no longer exists.");
    return 0.f;
  }
  std::string error;
  // A null result comes with its reason in error, which is added to the log message.
  Button* button = choice.Find(*hotspot, error);
  if (button == nullptr) {
    LogError("Cannot change an interaction - " + error);
    return 0.f;
  }
  // The flag is assigned rather than flipped, so running the action twice leaves the same state.
  // It is set before the icon is reset, so the reset runs with the new state in place.
  button->isDisabled = changeType == HotspotChange::Disable;
  hotspot->ResetMainIcon();
  return 0.f;
}

void ActionInteraction::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  choice.VisitFields(v);
  PX_FIELDS(v, changeType);
}

}  // namespace PX
