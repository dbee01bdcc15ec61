#include "px/scripting/actions/ActionVarSequence.h"

#include "px/core/KickStarter.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/SkipPassValues.h"
#include "px/scripting/VariableFinder.h"
#include "px/scripting/Variables.h"

namespace PX {

ActionVarSequence::ActionVarSequence() {
  DescribeKind("ActionVarSequence");
}

std::unique_ptr<ActionVarSequence> ActionVarSequence::CreateNew(VariableLocation location, int variableID,
                                                                int numEndings, bool doLoop) {
  auto action = std::make_unique<ActionVarSequence>();
  action->location = location;
  action->variableID = variableID;
  action->endings.resize(static_cast<std::size_t>(numEndings < 0 ? 0 : numEndings));
  action->doLoop = doLoop;
  return action;
}

void ActionVarSequence::AssignParentList(ActionList* list) {
  localVariables_ = LocalVariablesOf(list);
}

void ActionVarSequence::AssignValues(Parameters parameters) {
  VariableFinder::Bound bound = VariableFinder::Bind(*this, parameters, parameterID, location, variableID,
                                                     variables.Get(), variablesConstantID, "variableID");
  runtimeVariableID_ = bound.id;
  runtimeVariables_ = bound.component;
}

int ActionVarSequence::EndingFor(int count) const {
  const int last = NumSockets() - 1;
  if (count < 0) return 0;
  if (count > last) return doLoop ? 0 : last;
  return count;
}

ActionEnd ActionVarSequence::End(const Actions& actions) {
  GVar* variable =
      VariableFinder::Find(location, runtimeVariableID_, localVariables_.Get(), runtimeVariables_.Get());
  if (!variable || variable->type != VariableType::Integer) {
    LogWarning("Cannot run the sequence: " + VariableFinder::Describe(location, runtimeVariableID_) +
               (variable ? " is not an Integer." : " cannot be found!"));
    return GenerateStopActionEnd();
  }
  if (NumSockets() <= 0) {
    LogWarning("Cannot run the sequence: it has no endings.");
    return GenerateStopActionEnd();
  }
  const bool fromBackup = SkipPassValues::Applies(*this, location, *variable);
  const int ending = EndingFor(fromBackup ? variable->backupVal : variable->IntegerValue());
  variable->SetValue(EndingFor(ending + 1));
  if (fromBackup) SkipPassValues::Commit(*variable);
  if (location != VariableLocation::Local) variable->Upload(location, runtimeVariables_.Get());
  if (ActionListManager* manager = KickStarter::actionListManager()) manager->VariableChanged();
  return ProcessResult(ending, actions);
}

void ActionVarSequence::CollectDataLinks(ActionDataLinks& links) const {
  if (parameterID < 0) links.Variable(location, variableID, "variableID");
}

void ActionVarSequence::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, location, variableID, parameterID, variables, variablesConstantID, doLoop);
}

}  // namespace PX
