/*
 * Gives a new recipe the lowest unused ID and a label numbered from one.
 */
#include "px/inventory/Recipe.h"

#include "platform/base/NumberText.h"
#include "px/core/LowestFreeID.h"

namespace PX {

Recipe::Recipe(std::span<const int> existingIDs) : id(LowestFreeID(existingIDs)) {
  label = "Recipe " + Platform::FormatInt(std::int64_t{id} + 1);
}

}  // namespace PX
