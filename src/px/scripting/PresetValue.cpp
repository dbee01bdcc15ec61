/*
 * Copies a variable's ID and values into a preset entry, and the values back. ApplyTo does not
 * compare IDs, so the caller must pick the matching variable.
 */
#include "px/scripting/PresetValue.h"

#include "px/scripting/GVar.h"

namespace PX {

PresetValue::PresetValue(const GVar& variable)
    : id(variable.id),
      val(variable.val),
      floatVal(variable.floatVal),
      textVal(variable.textVal),
      vector3Val(variable.vector3Val) {}

void PresetValue::ApplyTo(GVar& variable) const {
  variable.val = val;
  variable.floatVal = floatVal;
  variable.textVal = textVal;
  variable.vector3Val = vector3Val;
}

}  // namespace PX
