/*
 * Copies one variable's value into another in three stages. AssignParentList keeps the list's
 * local variables, AssignValues resolves both ends into runtime IDs and components, and Run looks
 * the two variables up and copies between them. Run reads what the first two stored, so they have
 * to come first. The designed fields are left unchanged by a run.
 */
#include "px/scripting/actions/ActionVarCopy.h"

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

namespace {

std::string TypeName(VariableType type) {
  return std::string(Platform::EnumInfoOf<VariableType>().NameOf(static_cast<int>(type)));
}

}  // namespace

ActionVarCopy::ActionVarCopy() {
  DescribeKind("ActionVarCopy");
}

std::unique_ptr<ActionVarCopy> ActionVarCopy::CreateNew(VariableLocation fromLocation, int fromVariableID,
                                                        VariableLocation toLocation, int toVariableID) {
  auto action = std::make_unique<ActionVarCopy>();
  action->fromLocation = fromLocation;
  action->fromVariableID = fromVariableID;
  action->toLocation = toLocation;
  action->toVariableID = toVariableID;
  return action;
}

// Text accepts every type, so a vector may go into a String. Otherwise both sides must be vectors
// or neither: Float to Integer compares false with false and passes, Vector3 to Integer compares
// true with false and is refused.
bool ActionVarCopy::CanCopy(VariableType from, VariableType to) {
  if (to == VariableType::String) return true;
  return (from == VariableType::Vector3) == (to == VariableType::Vector3);
}

void ActionVarCopy::AssignParentList(ActionList* list) {
  localVariables_ = LocalVariablesOf(list);
}

void ActionVarCopy::AssignValues(Parameters parameters) {
  // Both ends are bound the same way but independently, so one may come from a parameter while the
  // other uses the entered ID.
  VariableFinder::Bound from =
      VariableFinder::Bind(*this, parameters, fromParameterID, fromLocation, fromVariableID,
                           fromVariables.Get(), fromVariablesConstantID, "fromVariableID");
  runtimeFromID_ = from.id;
  runtimeFromVariables_ = from.component;
  VariableFinder::Bound to = VariableFinder::Bind(*this, parameters, toParameterID, toLocation, toVariableID,
                                                  toVariables.Get(), toVariablesConstantID, "toVariableID");
  runtimeToID_ = to.id;
  runtimeToVariables_ = to.component;
}

float ActionVarCopy::Run() {
  GVar* from =
      VariableFinder::Find(fromLocation, runtimeFromID_, localVariables_.Get(), runtimeFromVariables_.Get());
  GVar* to = VariableFinder::Find(toLocation, runtimeToID_, localVariables_.Get(), runtimeToVariables_.Get());
  if (!from || !to) {
    // One warning covers both failures. When neither variable is found, the source is the one
    // named.
    const std::string missing = from ? "into " + VariableFinder::Describe(toLocation, runtimeToID_)
                                     : "from " + VariableFinder::Describe(fromLocation, runtimeFromID_);
    LogWarning("Cannot copy " + missing + " since it cannot be found!");
    return 0.f;
  }
  // Checked before the target is touched, so a refused pair leaves its value as it was.
  if (!CanCopy(from->type, to->type)) {
    LogWarning("Cannot copy variable '" + from->label + "' (" + TypeName(from->type) + ") into '" +
               to->label + "' (" + TypeName(to->type) + ") - those types do not convert into each other.");
    return 0.f;
  }
  to->CopyFromVariable(*from, fromLocation);
  // A later increase in the same skip pass starts from what was copied.
  if (SkipPassValues::Applies(*this, toLocation, *to)) SkipPassValues::Commit(*to);
  // Local variables skip the upload; the other locations pass their new value on through it.
  if (toLocation != VariableLocation::Local) to->Upload(toLocation, runtimeToVariables_.Get());
  if (ActionListManager* manager = KickStarter::actionListManager()) manager->VariableChanged();
  return 0.f;
}

void ActionVarCopy::CollectDataLinks(ActionDataLinks& links) const {
  // An end bound to a parameter (ID 0 or higher) is not reported, because its variable is not
  // fixed by the entered ID.
  if (fromParameterID < 0) links.Variable(fromLocation, fromVariableID, "fromVariableID");
  if (toParameterID < 0) links.Variable(toLocation, toVariableID, "toVariableID");
}

void ActionVarCopy::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, fromLocation, fromVariableID, fromParameterID, fromVariables, fromVariablesConstantID,
            toLocation, toVariableID, toParameterID, toVariables, toVariablesConstantID);
}

}  // namespace PX
