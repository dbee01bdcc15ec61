/*
 * Keeps the designed naming of a variable apart from the one worked out for the current run.
 * AssignParentList fixes the scene's local set, then AssignValues binds the ID and component and
 * settles a label to an ID; Find, Describe and Upload read only those run-time results and the
 * location. AssignParentList must therefore come first, since looking up a local label needs the
 * scene's set.
 */
#include "px/scripting/VariableTarget.h"

#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/GVar.h"
#include "px/scripting/GlobalVariables.h"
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
  // A parameter that names the variable wins over the designed label, as over the designed ID.
  const bool boundByParameter = parameterID >= 0 && bound.id != variableID;
  if (!variable.empty() && !boundByParameter) runtimeVariableID_ = DesignedID(owner, bound.component.Get());
}

const std::vector<GVar>* VariableTarget::LabelScope(const Variables* component) const {
  switch (location) {
    case VariableLocation::Global:
      return GlobalVariables::GetAllVars();
    case VariableLocation::Local:
      return localVariables_ ? &localVariables_->localVars : nullptr;
    case VariableLocation::Component:
      return component ? &component->vars : nullptr;
  }
  return nullptr;
}

// Returns the ID of the first variable carrying the label, remembered together with the set it was
// found in. Without a set to search, the designed ID is returned and nothing is remembered.
int VariableTarget::DesignedID(const Action& owner, const Variables* component) {
  const std::vector<GVar>* vars = LabelScope(component);
  if (!vars) return variableID;
  RefBase scope;
  if (location == VariableLocation::Local) scope = localVariables_;
  // The component cannot be null here: LabelScope would have returned null and ended the call
  // above.
  if (location == VariableLocation::Component) scope = component->Handle();
  // A global variable leaves the scope empty, so its label is looked up once; a local or component
  // label is looked up again when the scene's set or the component differs from last time.
  if (labelSettled_ && settledScope_ == scope) return settledID_;
  // Marked as settled before the search, so a label that is not found is remembered too and its
  // error is logged once per set rather than on each run.
  labelSettled_ = true;
  settledScope_ = scope;
  // An unknown label names no variable at all, rather than whichever has the designed ID.
  settledID_ = kNoVariable;
  for (const GVar& var : *vars)
    if (var.label == variable) return settledID_ = var.id;
  owner.LogError("There is no " + std::string(VariableFinder::NameOf(location)) + " variable labelled '" +
                 variable + "'.");
  return settledID_;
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

// Reports the field the designer filled in, so a message can point at the label when one is given
// and at the ID otherwise.
void VariableTarget::CollectDataLinks(ActionDataLinks& links) const {
  if (parameterID < 0)
    links.Variable(location, variableID, variable.empty() ? "variableID" : "variable", variable);
}

void VariableTarget::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, location, variableID, variable, parameterID, variables, variablesConstantID);
}

}  // namespace PX
