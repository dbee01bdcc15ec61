#pragma once
// "Object: Highlight": turns a scene object's highlight, or an inventory item's highlight in the inventory
// menus, on or off (fading, or at once with isInstant), flashes it once, or pulses it until turned off.
// parameterID names a SceneObject parameter for an object, an InventoryItem parameter for an item.

#include <memory>

#include "platform/world/EnumInfo.h"
#include "px/interaction/Highlight.h"
#include "px/inventory/HighlightState.h"
#include "px/scripting/Action.h"

namespace PX {

enum class WhatToHighlight { SceneObject = 0, InventoryItem = 1 };
PX_ENUM_NAMES(WhatToHighlight, SceneObject, InventoryItem)

class ActionHighlight : public Action {
  PX_ACTION(ActionHighlight, Action)

  WhatToHighlight whatToHighlight = WhatToHighlight::SceneObject;
  Ref<Highlight> highlightObject;
  int constantID = 0;
  int invID = 0;         // with InventoryItem: the carried item
  int parameterID = -1;  // a parameter that names the object (or item) instead
  HighlightType highlightType = HighlightType::Enable;
  bool isInstant = false;

  ActionHighlight() { DescribeKind("ActionHighlight"); }
  static std::unique_ptr<ActionHighlight> CreateNew(Highlight* highlight, HighlightType type,
                                                    bool isInstant = false);
  static std::unique_ptr<ActionHighlight> CreateNew_Item(int itemID, HighlightType type,
                                                         bool isInstant = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  float HighlightItem();
  Ref<Highlight> runtimeHighlight_;
  int runtimeInvID_ = 0;
};

}  // namespace PX
