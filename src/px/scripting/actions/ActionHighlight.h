#pragma once
// "Object: Highlight": turns the highlight of a scene object or of an inventory item on or off, or flashes
// it. An item's highlight shows in the inventory menus (see RuntimeInventory's highlight); with isInstant,
// Enable and Disable take effect at once. Scene objects' highlights have no effect yet: running one says so.

#include "platform/world/EnumInfo.h"
#include "px/inventory/HighlightState.h"
#include "px/scripting/Action.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

enum class WhatToHighlight { SceneObject = 0, InventoryItem = 1 };
PX_ENUM_NAMES(WhatToHighlight, SceneObject, InventoryItem)

class ActionHighlight : public Action {
  PX_ACTION(ActionHighlight, Action)

  WhatToHighlight whatToHighlight = WhatToHighlight::SceneObject;
  ItemTarget item;
  HighlightType highlightType = HighlightType::Enable;
  bool isInstant = false;

  ActionHighlight() { DescribeKind("ActionHighlight"); }

  void AssignValues(Parameters parameters) override { runtimeInvID_ = item.Assign(*this, parameters); }
  float Run() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeInvID_ = 0;
};

}  // namespace PX
