/*
 * Looks up a component's variables by ID or label with a linear search over vars; the typed forms
 * take the untyped result and then test its type.
 */
#include "px/scripting/Variables.h"

namespace PX {

// The pointer leads into vars, so adding or removing variables can invalidate it.
GVar* Variables::GetVariable(int id) {
  for (GVar& variable : vars)
    if (variable.id == id) return &variable;
  return nullptr;
}

GVar* Variables::GetVariable(int id, VariableType type) {
  GVar* variable = GetVariable(id);
  return variable && variable->type == type ? variable : nullptr;
}

GVar* Variables::GetVariable(const std::string& label) {
  for (GVar& variable : vars)
    if (variable.label == label) return &variable;
  return nullptr;
}

GVar* Variables::GetVariable(const std::string& label, VariableType type) {
  GVar* variable = GetVariable(label);
  return variable && variable->type == type ? variable : nullptr;
}

}  // namespace PX
