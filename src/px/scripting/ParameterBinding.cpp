/*
 * Chooses between a field's own value and the value of the parameter bound to it. Most operations
 * go through one lookup that checks both ID and type and yields null on a mismatch, which they
 * turn into the field's value. Variables and scene objects accept several parameter types, so they
 * look up by ID alone and decide on the type themselves. Nothing is stored here; the results
 * depend on the arguments and, for constant IDs, on the objects that can be found at that moment.
 */
#include "px/scripting/ParameterBinding.h"

#include "px/persistence/ConstantID.h"
#include "px/scripting/GVar.h"
#include "px/scripting/Variables.h"

namespace PX {

namespace {

// The parameter with that ID when it has that type; null otherwise.
const ActionParameter* OfType(ParameterBinding::Parameters parameters, int id, ParameterType type) {
  // The type is checked only on the first parameter with the ID; a later one with the same ID and
  // the right type is not considered.
  const ActionParameter* parameter = ParameterBinding::GetParameterWithID(parameters, id);
  return parameter && parameter->parameterType == type ? parameter : nullptr;
}

// Zero means that no constant ID is set, so it is never looked up.
Object* ObjectWithConstantID(int constantID) {
  if (constantID == 0) return nullptr;
  ConstantID* identity = ConstantID::GetComponentByID<ConstantID>(constantID);
  return identity ? &identity->GetObject() : nullptr;
}

}  // namespace

const ActionParameter* ParameterBinding::GetParameterWithID(Parameters parameters, int id) {
  if (id < 0) return nullptr;
  for (const ActionParameter& parameter : parameters)
    if (parameter.ID == id) return &parameter;
  return nullptr;
}

// Converting the span to Parameters selects the const overload; without it this method would call
// itself endlessly. Casting const away is allowed because the elements came in through a mutable
// span.
ActionParameter* ParameterBinding::GetParameterWithID(std::span<ActionParameter> parameters, int id) {
  return const_cast<ActionParameter*>(GetParameterWithID(Parameters(parameters), id));
}

std::string ParameterBinding::AssignString(Parameters parameters, int parameterID, const std::string& field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::String);
  return parameter ? parameter->stringValue : field;
}

BoolValue ParameterBinding::AssignBoolean(Parameters parameters, int parameterID, BoolValue field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::Boolean);
  if (!parameter) return field;
  // Just the number 1 counts as true; 0, 2 or -1 give False.
  return parameter->intValue == 1 ? BoolValue::True : BoolValue::False;
}

int ParameterBinding::AssignInteger(Parameters parameters, int parameterID, int field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::Integer);
  return parameter ? parameter->intValue : field;
}

float ParameterBinding::AssignFloat(Parameters parameters, int parameterID, float field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::Float);
  return parameter ? parameter->floatValue : field;
}

Vector3 ParameterBinding::AssignVector3(Parameters parameters, int parameterID, Vector3 field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::Vector3);
  return parameter ? parameter->vector3Value : field;
}

int ParameterBinding::AssignVariableID(Parameters parameters, int parameterID, int field) {
  const ActionParameter* parameter = GetParameterWithID(parameters, parameterID);
  if (!parameter) return field;
  // Two types are accepted, so OfType does not fit. A GlobalVariable parameter with intValue 7
  // gives 7, while an Integer parameter with 7 leaves the field's ID in place.
  bool namesVariable = parameter->parameterType == ParameterType::GlobalVariable ||
                       parameter->parameterType == ParameterType::LocalVariable;
  return namesVariable ? parameter->intValue : field;
}

GVar* ParameterBinding::AssignVariable(Parameters parameters, int parameterID, GVar* field) {
  const ActionParameter* parameter = GetParameterWithID(parameters, parameterID);
  if (!parameter) return field;
  // No type is tested: whether GetVariable finds something decides, and null falls back to the
  // field.
  GVar* variable = parameter->GetVariable();
  return variable ? variable : field;
}

Variables* ParameterBinding::AssignVariablesComponent(Parameters parameters, int parameterID,
                                                      Variables* field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::ComponentVariable);
  // A parameter of the right type wins even when its component reference is empty, so the result
  // can be null although the field is set.
  return parameter ? parameter->variables.Get() : field;
}

int ParameterBinding::AssignInvItemID(Parameters parameters, int parameterID, int field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::InventoryItem);
  return parameter ? parameter->intValue : field;
}

int ParameterBinding::AssignDocumentID(Parameters parameters, int parameterID, int field) {
  const ActionParameter* parameter = OfType(parameters, parameterID, ParameterType::Document);
  return parameter ? parameter->intValue : field;
}

Object* ParameterBinding::AssignFile(Parameters parameters, int parameterID, int constantID, Object* field) {
  // Once the parameter is of one of these two types, the action's own constantID is not consulted,
  // even if the parameter leads to no object. A parameter of another type falls through to the
  // constantID lookup, as an unbound field does.
  if (const ActionParameter* parameter = GetParameterWithID(parameters, parameterID)) {
    if (parameter->parameterType == ParameterType::ComponentVariable) {
      const Variables* component = parameter->variables.Get();
      return component ? &component->GetObject() : field;
    }
    if (parameter->parameterType == ParameterType::SceneObject) {
      if (Object* found = ObjectWithConstantID(parameter->intValue)) return found;
      if (Object* stored = parameter->sceneObject.Get()) return stored;
      return field;
    }
  }
  if (Object* found = ObjectWithConstantID(constantID)) return found;
  return field;
}

}  // namespace PX
