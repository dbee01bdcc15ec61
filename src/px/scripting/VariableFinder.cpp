/*
 * Turns the way an action names a variable into the variable itself, in two steps. Bind settles
 * the ID and, for component variables, the component, from either a list parameter or the designed
 * fields; Find then looks that ID up in the set the location selects. Nothing is remembered
 * between calls, so the caller keeps what Bind returns.
 */
#include "px/scripting/VariableFinder.h"

#include "platform/base/NumberText.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/Variables.h"

namespace PX {

namespace {

// Global leaves the switch for the shared return below, which also serves a number outside the
// enum.
ParameterType ParameterTypeFor(VariableLocation location) {
  switch (location) {
    case VariableLocation::Local:
      return ParameterType::LocalVariable;
    case VariableLocation::Component:
      return ParameterType::ComponentVariable;
    case VariableLocation::Global:
      break;
  }
  return ParameterType::GlobalVariable;
}

}  // namespace

GVar* VariableFinder::Find(VariableLocation location, int id, LocalVariables* localVariables,
                           Variables* component) {
  switch (location) {
    case VariableLocation::Global:
      return GlobalVariables::GetVariable(id);
    case VariableLocation::Local:
      // A missing scene set or component gives null just as an unknown ID does, so callers need
      // only one check.
      return localVariables ? LocalVariables::GetVariable(id, localVariables) : nullptr;
    case VariableLocation::Component:
      return component ? component->GetVariable(id) : nullptr;
  }
  return nullptr;
}

VariableFinder::Bound VariableFinder::Bind(const Action& owner, Action::Parameters parameters,
                                           int parameterID, VariableLocation location, int variableID,
                                           Variables* designedComponent, int componentConstantID,
                                           std::string_view fieldName) {
  Bound bound;
  bound.id = variableID;
  const ParameterType fitting = ParameterTypeFor(location);
  int boundID = parameterID;
  // A parameter of an unfitting type is treated as not bound (-1), so the designed ID set above
  // stays in place.
  if (!owner.CheckParameterType(parameters, parameterID, {fitting, ParameterType::Integer}, fieldName))
    boundID = -1;
  const ActionParameter* parameter = ParameterBinding::GetParameterWithID(parameters, boundID);
  if (parameter) bound.id = parameter->intValue;
  if (location != VariableLocation::Component) return bound;
  // Only a ComponentVariable parameter names the component; an Integer one gives the ID alone.
  const int componentParameterID =
      parameter && parameter->parameterType == ParameterType::ComponentVariable ? boundID : -1;
  // An Integer parameter holding 4 gives ID 4 on the designed component, because -1 is passed
  // here; a ComponentVariable parameter passes its own ID and so supplies both ID and component.
  bound.component = ParameterBinding::AssignFile<Variables>(parameters, componentParameterID,
                                                            componentConstantID, designedComponent);
  return bound;
}

std::string VariableFinder::Describe(VariableLocation location, int id) {
  return "the " + std::string(NameOf(location)) + " variable with ID " + Platform::FormatInt(id);
}

std::string_view VariableFinder::NameOf(VariableLocation location) {
  return Platform::EnumInfoOf<VariableLocation>().NameOf(static_cast<int>(location));
}

}  // namespace PX
