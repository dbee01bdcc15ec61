/*
 * Answers yes-or-no comparisons between two values and keeps no state of its own. Texts reduces
 * its two sides to one same-or-not flag and lets Equality apply the condition, while numbers and
 * vectors are compared directly.
 */
#include "px/scripting/ValueComparison.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/base/Approx.h"

namespace PX {

namespace {

// The four-iterator std::equal also compares lengths, so "Coin" does not match "Coins". Taking
// unsigned char keeps std::tolower defined for bytes above 127.
bool SameIgnoringCase(std::string_view a, std::string_view b) {
  return std::equal(a.begin(), a.end(), b.begin(), b.end(),
                    [](unsigned char x, unsigned char y) { return std::tolower(x) == std::tolower(y); });
}

float Length(Vector3 v) {
  return std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
}

}  // namespace

bool ValueComparison::Numbers(IntCondition condition, int value, int other) {
  switch (condition) {
    case IntCondition::EqualTo:
      return value == other;
    case IntCondition::NotEqualTo:
      return value != other;
    case IntCondition::LessThan:
      return value < other;
    case IntCondition::MoreThan:
      return value > other;
  }
  return false;
}

bool ValueComparison::Numbers(IntCondition condition, float value, float other) {
  // Settled before the switch so that at most one of equal, less and more holds: a value within
  // the tolerance counts as neither below nor above the other.
  const bool equal = Platform::Approximately(value, other);
  switch (condition) {
    case IntCondition::EqualTo:
      return equal;
    case IntCondition::NotEqualTo:
      return !equal;
    case IntCondition::LessThan:
      return !equal && value < other;
    case IntCondition::MoreThan:
      return !equal && value > other;
  }
  return false;
}

bool ValueComparison::Equality(BoolCondition condition, bool equal) {
  return condition == BoolCondition::EqualTo ? equal : !equal;
}

bool ValueComparison::Texts(BoolCondition condition, std::string_view value, std::string_view other,
                            bool checkCase) {
  return Equality(condition, checkCase ? value == other : SameIgnoringCase(value, other));
}

bool ValueComparison::Vectors(VectorCondition condition, Vector3 value, Vector3 other) {
  // Lengths are compared exactly, without the tolerance; any other condition means approximate
  // equality.
  if (condition == VectorCondition::MagnitudeGreaterThan) return Length(value) > Length(other);
  return Platform::Approximately(value, other);
}

}  // namespace PX
