/*
 * Compares how many of an item a player carries with a condition. AssignValues settles the item
 * and the number to compare with; CheckCondition then fetches the live count.
 */
#include "px/scripting/actions/ActionInventoryCheck.h"

#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/ValueComparison.h"

namespace PX {

void ActionInventoryCheck::AssignValues(Parameters parameters) {
  runtimeInvID_ = item.Assign(*this, parameters);
  // The authored value is stored first, so it stands when no suitable parameter replaces it.
  runtimeIntValue_ = intValue;
  if (CheckParameterType(parameters, intValueParameterID, {ParameterType::Integer}, "intValue"))
    runtimeIntValue_ = ParameterBinding::AssignInteger(parameters, intValueParameterID, intValue);
}

bool ActionInventoryCheck::CheckCondition() {
  RuntimeInventory* inventory = InventoryKindSupport::Inventory(*this);
  if (!inventory) return false;
  int count = inventory->GetCount(runtimeInvID_, InventoryKindSupport::EffectivePlayerID(playerID));
  // Without doCount, intValue and intCondition are ignored: a count of 5 passes even if intValue
  // is 1 with EqualTo.
  if (!doCount) return count > 0;
  return ValueComparison::Numbers(intCondition, count, runtimeIntValue_);
}

void ActionInventoryCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  item.VisitFields(v);
  PX_FIELDS(v, doCount, intValue, intValueParameterID, intCondition, playerID);
}

}  // namespace PX
