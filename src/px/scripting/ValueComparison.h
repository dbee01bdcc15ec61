#pragma once
// How the checks of variables and parameters compare a value with another by the condition a designer
// chose: numbers by IntCondition (floats equal when approximately so), flags, texts and links by
// BoolCondition, vectors by VectorCondition.

#include <string_view>

#include "px/core/Framework.h"
#include "px/scripting/BoolCondition.h"
#include "px/scripting/IntCondition.h"
#include "px/scripting/VectorCondition.h"

namespace PX {

class ValueComparison {
 public:
  static bool Numbers(IntCondition condition, int value, int other);
  static bool Numbers(IntCondition condition, float value, float other);
  // `equal` is whether the two sides are the same; NotEqualTo turns it round.
  static bool Equality(BoolCondition condition, bool equal);
  // Without checkCase, upper and lower case count as the same.
  static bool Texts(BoolCondition condition, std::string_view value, std::string_view other, bool checkCase);
  static bool Vectors(VectorCondition condition, Vector3 value, Vector3 other);
};

}  // namespace PX
