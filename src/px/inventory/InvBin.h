#pragma once
// A category of inventory items ("Documents", "Tools", ...): items name it by its ID in binID.

#include <span>
#include <string>

#include "px/core/Framework.h"

namespace PX {

struct InvBin {
  std::string label;
  int id = 0;

  InvBin() = default;
  // A new category among existing ones: the lowest free ID, labelled "Category " + (ID + 1).
  explicit InvBin(std::span<const int> existingIDs);

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, label, id); }
};

}  // namespace PX
