#pragma once
// One variable's starting value in a preset.

#include <string>

#include "px/core/Framework.h"

namespace PX {

class GVar;

struct PresetValue {
  int id = 0;  // the variable's ID
  int val = 0;
  float floatVal = 0.f;
  std::string textVal;
  Vector3 vector3Val;

  PresetValue() = default;
  // The variable's current values.
  explicit PresetValue(const GVar& variable);

  // Writes the values straight into the variable: applying a preset is setting up, not a story event, so
  // no change is reported.
  void ApplyTo(GVar& variable) const;

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, id, val, floatVal, textVal, vector3Val); }
};

}  // namespace PX
