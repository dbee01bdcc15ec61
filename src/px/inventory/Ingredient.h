#pragma once
// One ingredient of a crafting recipe: an item, how many of it, and (for recipes that care) which grid
// slot it must sit in, counted from 1.

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"

namespace PX {

struct Ingredient {
  int itemID = 0;
  int amount = 1;
  int slotNumber = 1;

  void VisitFields(FieldVisitor& v) {
    v.RecordID("itemID", itemID, RecordKinds::kInventoryItem);
    PX_FIELDS(v, amount, slotNumber);
  }
};

}  // namespace PX
