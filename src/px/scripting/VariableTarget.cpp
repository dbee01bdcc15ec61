#include "px/scripting/VariableTarget.h"

#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/VariableFinder.h"
#include "px/scripting/Variables.h"

namespace PX {

void VariableTarget::AssignParentList(const ActionList* list) {
  localVariables_ = Action::LocalVariablesOf(list);
}

void VariableTarget::AssignValues(const Action& owner, Action::Parameters parameters) {
  VariableFinder::Bound bound = VariableFinder::Bind(owner, parameters, parameterID, location, variableID,
                                                     variables.Get(), variablesConstantID, "variableID");
  runtimeVariableID_ = bound.id;
  runtimeVariables_ = bound.component;
}

GVar* VariableTarget::Find() const {
  return VariableFinder::Find(location, runtimeVariableID_, localVariables_.Get(), runtimeVariables_.Get());
}

LocalVariables* VariableTarget::LocalSet() const {
  return localVariables_.Get();
}

std::string VariableTarget::Describe() const {
  return VariableFinder::Describe(location, runtimeVariableID_);
}

void VariableTarget::Upload(GVar& variable) const {
  if (location != VariableLocation::Local) variable.Upload(location, runtimeVariables_.Get());
}

void VariableTarget::CollectDataLinks(ActionDataLinks& links) const {
  if (parameterID < 0) links.Variable(location, variableID, "variableID");
}

void VariableTarget::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, location, variableID, parameterID, variables, variablesConstantID);
}

}  // namespace PX
