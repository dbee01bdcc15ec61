#pragma once
// One slot of a container: which item (linkedID; -1 marks an empty slot), how many, and the slot's ID,
// unique within its container.

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"

namespace PX {

struct ContainerItem {
  int linkedID = -1;
  int count = 0;
  int id = 0;

  bool IsEmpty() const { return linkedID < 0; }

  void VisitFields(FieldVisitor& v) {
    v.RecordID("linkedID", linkedID, RecordKinds::kInventoryItem);
    PX_FIELDS(v, count, id);
  }
};

}  // namespace PX
