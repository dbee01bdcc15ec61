#include "px/scripting/actions/ActionHighlight.h"

#include "px/scripting/ParameterBinding.h"

namespace PX {

std::unique_ptr<ActionHighlight> ActionHighlight::CreateNew(Highlight* highlight, HighlightType type,
                                                            bool isInstant) {
  auto action = std::make_unique<ActionHighlight>();
  action->highlightObject = highlight;
  action->highlightType = type;
  action->isInstant = isInstant;
  return action;
}

void ActionHighlight::AssignValues(Parameters parameters) {
  runtimeHighlight_ =
      ParameterBinding::AssignFile<Highlight>(parameters, parameterID, constantID, highlightObject.Get());
}

float ActionHighlight::Run() {
  Highlight* highlight = runtimeHighlight_.Get();
  if (highlight == nullptr) {
    LogError("Cannot change a highlight - no Highlight is set, or it no longer exists.");
    return 0.f;
  }
  switch (highlightType) {
    case HighlightType::Enable:
      isInstant ? highlight->HighlightOnInstant() : highlight->HighlightOn();
      break;
    case HighlightType::Disable:
      isInstant ? highlight->HighlightOffInstant() : highlight->HighlightOff();
      break;
    case HighlightType::PulseOnce:
      highlight->Flash();
      break;
    case HighlightType::PulseContinually:
      highlight->Pulse();
      break;
  }
  return 0.f;
}

void ActionHighlight::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, highlightObject, constantID, parameterID, highlightType, isInstant);
}

}  // namespace PX
