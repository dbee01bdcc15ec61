/*
 * Empties the hand or puts the resolved item in it, adding that item first if asked.
 */
#include "px/scripting/actions/ActionInventorySelect.h"

#include "px/inventory/RuntimeInventory.h"

namespace PX {

float ActionInventorySelect::Run() {
  RuntimeInventory* inventory = InventoryKindSupport::Inventory(*this);
  if (!inventory) return 0.f;
  if (deselect) {
    inventory->SetNull();
    return 0.f;
  }
  // Adding has to come before the selection below, which needs the item to be carried.
  if (addIfNotCarried && !inventory->IsCarryingItem(runtimeInvID_)) inventory->Add(runtimeInvID_, 1);
  const InvItem* selected = inventory->SelectedItem();
  // An item already in hand only has its mode changed, without being selected again.
  if (selected && selected->id == runtimeInvID_) {
    inventory->SetSelectItemMode(selectItemMode);
    return 0.f;
  }
  inventory->SelectItemByID(runtimeInvID_, selectItemMode);
  return 0.f;
}

void ActionInventorySelect::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, deselect);
  item.VisitFields(v);
  PX_FIELDS(v, selectItemMode, addIfNotCarried);
}

}  // namespace PX
