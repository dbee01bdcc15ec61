/*
 * Copies or adds one property's values and tests whether the property belongs to a category;
 * integer sums stop at the int limits instead of overflowing.
 */
#include "px/inventory/InvVar.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace PX {

namespace {
int SaturatingAdd(int a, int b) {
  std::int64_t sum = std::int64_t{a} + b;
  sum = std::clamp<std::int64_t>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max());
  return static_cast<int>(sum);
}
}  // namespace

void InvVar::TransferValues(const InvVar& other, bool addValues) {
  if (addValues) {
    // Adding 2000000000 to 2000000000 gives 2147483647, not a wrapped negative number. Only the
    // two numbers add up; the text and pop-up fields below are replaced either way.
    val = SaturatingAdd(val, other.val);
    floatVal += other.floatVal;
  } else {
    val = other.val;
    floatVal = other.floatVal;
  }
  textVal = other.textVal;
  textValLineID = other.textValLineID;
  vector3Val = other.vector3Val;
  popUpsLineID = other.popUpsLineID;
  popUpID = other.popUpID;
}

bool InvVar::AppliesToCategory(int categoryID) const {
  return !limitToCategories ||
         std::find(categoryIDs.begin(), categoryIDs.end(), categoryID) != categoryIDs.end();
}

}  // namespace PX
