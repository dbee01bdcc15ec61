/*
 * Tests the item in hand in stages: there must be one, it must match unless anyItem is set, and
 * its mode must match if checkMode is set.
 */
#include "px/scripting/actions/ActionInventoryCheckSelected.h"

#include "px/inventory/RuntimeInventory.h"

namespace PX {

bool ActionInventoryCheckSelected::CheckCondition() {
  RuntimeInventory* inventory = InventoryKindSupport::Inventory(*this);
  const InvItem* selected = inventory ? inventory->SelectedItem() : nullptr;
  if (!selected) return false;
  if (!anyItem && selected->id != runtimeInvID_) return false;
  // Compares two booleans, so Use passes when the item is not being given.
  return !checkMode || (inventory->IsGivingItem() == (selectItemMode == SelectItemMode::Give));
}

void ActionInventoryCheckSelected::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, anyItem);
  item.VisitFields(v);
  PX_FIELDS(v, checkMode, selectItemMode);
}

}  // namespace PX
