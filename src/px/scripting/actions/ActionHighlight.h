#pragma once
// "Object: Highlight": turns a scene object's highlight on or off (fading, or at once with isInstant),
// flashes it once, or pulses it until turned off. The item side (highlighting an inventory item) comes with
// the inventory.

#include <memory>

#include "px/interaction/Highlight.h"
#include "px/scripting/Action.h"

namespace PX {

enum class HighlightType { Enable = 0, Disable = 1, PulseOnce = 2, PulseContinually = 3 };
PX_ENUM_NAMES(HighlightType, Enable, Disable, PulseOnce, PulseContinually)

class ActionHighlight : public Action {
  PX_ACTION(ActionHighlight, Action)

  Ref<Highlight> highlightObject;
  int constantID = 0;
  int parameterID = -1;  // a SceneObject parameter that names the object instead
  HighlightType highlightType = HighlightType::Enable;
  bool isInstant = false;

  ActionHighlight() { DescribeKind("ActionHighlight"); }
  static std::unique_ptr<ActionHighlight> CreateNew(Highlight* highlight, HighlightType type,
                                                    bool isInstant = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  Ref<Highlight> runtimeHighlight_;
};

}  // namespace PX
