/*
 * Builds a preset by making one PresetValue from each variable, in the variables' order, and finds
 * those values again by variable ID with a linear search.
 */
#include "px/scripting/VarPreset.h"

#include "px/core/LowestFreeID.h"
#include "px/scripting/GVar.h"

namespace PX {

VarPreset::VarPreset(const std::vector<GVar>& variables, std::span<const int> existingPresetIDs)
    : ID(LowestFreeID(existingPresetIDs)) {
  presetValues.reserve(variables.size());
  for (const GVar& variable : variables) presetValues.emplace_back(variable);
}

const PresetValue* VarPreset::GetPresetValue(int variableID) const {
  for (const PresetValue& value : presetValues)
    if (value.id == variableID) return &value;
  return nullptr;
}

}  // namespace PX
