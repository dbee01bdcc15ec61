#include "px/scripting/actions/ActionHighlight.h"

#include "px/inventory/RuntimeInventory.h"

namespace PX {

float ActionHighlight::Run() {
  if (whatToHighlight == WhatToHighlight::SceneObject) return NoEffectYet();
  RuntimeInventory* inventory = InventoryKindSupport::Inventory(*this);
  if (!inventory) return 0.f;
  if (isInstant && highlightType == HighlightType::Enable)
    inventory->HighlightItemOnInstant(runtimeInvID_);
  else if (isInstant && highlightType == HighlightType::Disable)
    inventory->HighlightItemOffInstant();
  else
    inventory->HighlightItem(runtimeInvID_, highlightType);
  return 0.f;
}

void ActionHighlight::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, whatToHighlight);
  item.VisitFields(v);
  PX_FIELDS(v, highlightType, isInstant);
}

}  // namespace PX
