/*
 * Reads an item property and writes it to a variable, with both ends settled by AssignValues. Run
 * finds the variable first, then the item, and warns and stops if either the variable or the
 * property is missing.
 */
#include "px/scripting/actions/ActionInvProperty.h"

#include "platform/base/NumberText.h"
#include "px/core/KickStarter.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/GVar.h"

namespace PX {

void ActionInvProperty::AssignValues(Parameters parameters) {
  runtimeInvID_ = item.Assign(*this, parameters);
  target.AssignValues(*this, parameters);
}

float ActionInvProperty::Run() {
  GVar* variable = target.Find();
  if (!variable) {
    LogWarning("Cannot set " + target.Describe() + " since it cannot be found!");
    return 0.f;
  }
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  const InventoryManager* manager = KickStarter::inventoryManager();
  const InvItem* carried = inventory ? inventory->GetItem(runtimeInvID_) : nullptr;
  // The carried item comes first, since it holds its own values; the manager's definition is only
  // the fallback.
  const InvItem* source = carried ? carried : (manager ? manager->GetItem(runtimeInvID_) : nullptr);
  // The count applies only to a carried item, so multiplyByCount has no effect on a definition. A
  // missing item and a missing property both end as nullopt and share the warning below.
  std::optional<InvVar> property =
      source ? source->GetProperty(propertyID, multiplyByCount && carried) : std::nullopt;
  if (!property) {
    LogWarning("Cannot find property " + Platform::FormatInt(propertyID) + " of inventory item " +
               Platform::FormatInt(runtimeInvID_) + ".");
    return 0.f;
  }
  variable->CopyFromVariable(*property, VariableLocation::Local);
  // Uploading comes after the copy so that it passes on the new value.
  target.Upload(*variable);
  return 0.f;
}

void ActionInvProperty::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  item.VisitFields(v);
  PX_FIELDS(v, propertyID, multiplyByCount);
  target.VisitFields(v);
}

}  // namespace PX
