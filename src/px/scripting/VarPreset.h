#pragma once
// A named set of starting values for a scope's variables ("new game", "chapter two", ...).

#include <span>
#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/PresetValue.h"

namespace PX {

class GVar;

struct VarPreset {
  std::string label = "New preset";
  int ID = 0;
  std::vector<PresetValue> presetValues;

  VarPreset() = default;
  // A new preset holding the variables' current values, with the lowest ID the other presets leave free.
  VarPreset(const std::vector<GVar>& variables, std::span<const int> existingPresetIDs);

  // The value kept for the variable with that ID; null when the preset has none.
  const PresetValue* GetPresetValue(int variableID) const;

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, label, ID, presetValues); }
};

}  // namespace PX
