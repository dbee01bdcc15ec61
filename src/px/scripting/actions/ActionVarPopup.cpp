#include "px/scripting/actions/ActionVarPopup.h"

#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/VariableFinder.h"
#include "px/scripting/Variables.h"

namespace PX {

ActionVarPopup::ActionVarPopup() {
  DescribeKind("ActionVarPopup");
}

std::unique_ptr<ActionVarPopup> ActionVarPopup::CreateNew(VariableLocation location, int variableID,
                                                          int numEndings) {
  auto action = std::make_unique<ActionVarPopup>();
  action->location = location;
  action->variableID = variableID;
  action->endings.resize(static_cast<std::size_t>(numEndings < 0 ? 0 : numEndings));
  return action;
}

void ActionVarPopup::AssignParentList(ActionList* list) {
  localVariables_ = LocalVariablesOf(list);
}

void ActionVarPopup::AssignValues(Parameters parameters) {
  VariableFinder::Bound bound = VariableFinder::Bind(*this, parameters, parameterID, location, variableID,
                                                     variables.Get(), variablesConstantID, "variableID");
  runtimeVariableID_ = bound.id;
  runtimeVariables_ = bound.component;
}

ActionEnd ActionVarPopup::End(const Actions& actions) {
  const GVar* variable =
      VariableFinder::Find(location, runtimeVariableID_, localVariables_.Get(), runtimeVariables_.Get());
  if (!variable || variable->type != VariableType::PopUp) {
    LogWarning("Cannot switch on " + VariableFinder::Describe(location, runtimeVariableID_) +
               (variable ? " as it is not a PopUp." : " since it cannot be found!"));
    return GenerateStopActionEnd();
  }
  return ProcessResult(variable->IntegerValue(), actions);
}

void ActionVarPopup::CollectDataLinks(ActionDataLinks& links) const {
  if (parameterID < 0) links.Variable(location, variableID, "variableID");
}

void ActionVarPopup::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, location, variableID, parameterID, variables, variablesConstantID);
}

}  // namespace PX
