/*
 * Gives a new category its ID and label, widening before the +1 to avoid overflow.
 */
#include "px/inventory/InvBin.h"

#include "platform/base/NumberText.h"
#include "px/core/LowestFreeID.h"

namespace PX {

InvBin::InvBin(std::span<const int> existingIDs) : id(LowestFreeID(existingIDs)) {
  label = "Category " + Platform::FormatInt(std::int64_t{id} + 1);
}

}  // namespace PX
