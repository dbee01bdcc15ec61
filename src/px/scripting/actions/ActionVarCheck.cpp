/*
 * Tests one variable against an entered value or a second variable and answers true or false for
 * the check's two endings. AssignValues binds IDs, parameters and text tokens into the runtime
 * fields. CheckCondition then looks the variables up and passes them to the two-argument overload,
 * which picks the comparison by the variable's type. Anything that cannot be compared logs a
 * warning and counts as false, whatever the condition asks.
 */
#include "px/scripting/actions/ActionVarCheck.h"

#include "px/persistence/Options.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/ValueComparison.h"
#include "px/scripting/VariableFinder.h"
#include "px/scripting/Variables.h"

namespace PX {

ActionVarCheck::ActionVarCheck() {
  DescribeKind("ActionVarCheck");
}

// --- Preparing --------------------------------------------------------------------------------------------

void ActionVarCheck::AssignParentList(ActionList* list) {
  target.AssignParentList(list);
}

// EnteredValue also lands in the default and would read as Global, so callers ask
// UsesCompareVariable() first.
VariableLocation ActionVarCheck::CompareLocation() const {
  switch (getVarMethod) {
    case GetVarMethod::LocalVariable:
      return VariableLocation::Local;
    case GetVarMethod::ComponentVariable:
      return VariableLocation::Component;
    default:
      return VariableLocation::Global;
  }
}

void ActionVarCheck::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
  if (UsesCompareVariable()) {
    VariableFinder::Bound compare =
        VariableFinder::Bind(*this, parameters, compareParameterID, CompareLocation(), compareVariableID,
                             compareVariables.Get(), compareVariablesConstantID, "compareVariableID");
    runtimeCompareVariableID_ = compare.id;
    runtimeCompareVariables_ = compare.component;
  }

  // All five values are prepared whatever the variable's type, because that type is not read until
  // the test. The one parameter ID is offered to each of them, and the switch in CheckCondition
  // later uses the value that fits.
  runtimeInt_ = ParameterBinding::AssignInteger(parameters, valueParameterID, intValue);
  runtimeBool_ = ParameterBinding::AssignBoolean(parameters, valueParameterID, boolValue);
  runtimeFloat_ = ParameterBinding::AssignFloat(parameters, valueParameterID, floatValue);
  runtimeVector3_ = ParameterBinding::AssignVector3(parameters, valueParameterID, vector3Value);
  const std::string text = ParameterBinding::AssignString(parameters, valueParameterID, stringValue);
  // Tokens are replaced after the parameter is bound, so text that came from a parameter has its
  // tokens replaced too. The result is fixed here; a token whose value changes before the test
  // keeps its earlier text.
  runtimeText_ = AdvGame::ConvertTokens(text, Options::GetLanguage(), target.LocalSet(), parameters);
}

// --- Testing ----------------------------------------------------------------------------------------------

bool ActionVarCheck::CheckCondition() {
  const GVar* variable = target.Find();
  if (!UsesCompareVariable()) return CheckCondition(variable, nullptr);
  // The same local set serves both lookups, so two local variables are compared within one list or
  // scene and not across two.
  const GVar* compare = VariableFinder::Find(CompareLocation(), runtimeCompareVariableID_, target.LocalSet(),
                                             runtimeCompareVariables_.Get());
  // This must not fall through: the overload takes a null compare variable to mean the entered
  // value and would quietly test against that. When the checked variable is missing as well, the
  // call below logs that instead.
  if (variable && !compare) {
    LogWarning("Cannot compare " + variable->label + " with " +
               VariableFinder::Describe(CompareLocation(), runtimeCompareVariableID_) +
               " since it cannot be found!");
    return false;
  }
  return CheckCondition(variable, compare);
}

bool ActionVarCheck::CheckCondition(const GVar* variable, const GVar* compareVariable) const {
  if (!variable) {
    LogWarning("Cannot check state of variable since it cannot be found!");
    return false;
  }
  // The switch reads both variables by the first one's type, so the types have to match exactly.
  // An Integer is therefore not compared with a PopUp, although the two share a case below.
  if (compareVariable && compareVariable->type != variable->type) {
    LogWarning("Cannot compare " + variable->label + " and " + compareVariable->label +
               " as they are not the same type!");
    return false;
  }
  switch (variable->type) {
    case VariableType::Boolean: {
      // Equality receives whether the two flags match, not the flags themselves: false against an
      // entered false passes on true, so EqualTo holds.
      const bool other = compareVariable ? compareVariable->BooleanValue() : runtimeBool_ == BoolValue::True;
      return ValueComparison::Equality(boolCondition, variable->BooleanValue() == other);
    }
    case VariableType::Integer:
    case VariableType::PopUp:
      // A pop-up choice is compared by its integer value, so an ordering condition ranks choices
      // by number and not by label.
      return ValueComparison::Numbers(intCondition, variable->IntegerValue(),
                                      compareVariable ? compareVariable->IntegerValue() : runtimeInt_);
    case VariableType::Float:
      return ValueComparison::Numbers(intCondition, variable->FloatValue(),
                                      compareVariable ? compareVariable->FloatValue() : runtimeFloat_);
    case VariableType::String:
      return ValueComparison::Texts(boolCondition, variable->TextValue(),
                                    compareVariable ? compareVariable->TextValue() : runtimeText_, checkCase);
    case VariableType::Vector3:
      return ValueComparison::Vectors(vectorCondition, variable->Vector3Value(),
                                      compareVariable ? compareVariable->Vector3Value() : runtimeVector3_);
  }
  // Reached only by a type that has no case above; a new variable type needs its own case or its
  // checks will always fail.
  return false;
}

void ActionVarCheck::CollectDataLinks(ActionDataLinks& links) const {
  target.CollectDataLinks(links);
  // With a parameter set, the ID comes from the list at run time, so the one typed on the action
  // would be a misleading link.
  if (UsesCompareVariable() && compareParameterID < 0)
    links.Variable(CompareLocation(), compareVariableID, "compareVariableID");
}

void ActionVarCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, getVarMethod, compareVariableID, compareParameterID, compareVariables,
            compareVariablesConstantID, intCondition, boolCondition, checkCase, vectorCondition, intValue,
            boolValue, floatValue, stringValue, vector3Value, valueParameterID);
}

}  // namespace PX
