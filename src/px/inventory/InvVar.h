#pragma once
// One property of an inventory item (weight, price, ...): a variable that may apply to some categories
// only. The inventory manager's invVars are the definitions; each item holds its own values.

#include <vector>

#include "px/core/RecordKinds.h"
#include "px/scripting/GVar.h"

namespace PX {

class InvVar : public GVar {
 public:
  bool limitToCategories = false;
  std::vector<int> categoryIDs;

  InvVar() = default;
  explicit InvVar(std::span<const int> existingIDs) : GVar(existingIDs) {}

  // Takes the other's values: the integer and float are copied (or added, with addValues), the text, its
  // line ID, the vector, the pop-up line ID and the pop-up set are copied.
  void TransferValues(const InvVar& other, bool addValues = false);
  // Whether the property applies to an item of that category.
  bool AppliesToCategory(int categoryID) const;

  void VisitFields(FieldVisitor& v) {
    GVar::VisitFields(v);
    PX_FIELDS(v, limitToCategories);
    Platform::RecordIDList(v, "categoryIDs", categoryIDs, RecordKinds::kInventoryCategory);
  }
};

}  // namespace PX
