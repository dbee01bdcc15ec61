/*
 * Finds a variable, a pop-up label set or a preset by a linear search on its ID, handing out
 * read-only pointers into the record's own vectors.
 */
#include "px/scripting/VariablesManager.h"

namespace PX {

const GVar* VariablesManager::GetVariable(int id) const {
  for (const GVar& variable : vars)
    if (variable.id == id) return &variable;
  return nullptr;
}

const PopUpLabelData* VariablesManager::GetPopUpLabelData(int id) const {
  for (const PopUpLabelData& data : popUpLabelData)
    if (data.id == id) return &data;
  return nullptr;
}

const VarPreset* VariablesManager::GetPreset(int id) const {
  for (const VarPreset& preset : varPresets)
    if (preset.ID == id) return &preset;
  return nullptr;
}

}  // namespace PX
