/*
 * Branches an action list on a PopUp variable: End finds the variable through the target, checks
 * its type and hands its integer value to ProcessResult as the ending's number. The target also
 * does the binding, so AssignParentList and AssignValues have to run before End.
 */
#include "px/scripting/actions/ActionVarPopup.h"

#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/Variables.h"

namespace PX {

ActionVarPopup::ActionVarPopup() {
  DescribeKind("ActionVarPopup");
}

std::unique_ptr<ActionVarPopup> ActionVarPopup::CreateNew(VariableLocation location, int variableID,
                                                          int numEndings) {
  auto action = std::make_unique<ActionVarPopup>();
  action->target.location = location;
  action->target.variableID = variableID;
  // A negative count becomes 0 before the cast; cast directly, -1 would turn into a huge unsigned
  // size.
  action->endings.resize(static_cast<std::size_t>(numEndings < 0 ? 0 : numEndings));
  return action;
}

void ActionVarPopup::AssignParentList(ActionList* list) {
  target.AssignParentList(list);
}

void ActionVarPopup::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
}

ActionEnd ActionVarPopup::End(const Actions& actions) {
  const GVar* variable = target.Find();
  // The null test comes first, so the type is read from a found variable. Either failure ends in a
  // stop result, with the warning telling which one it was.
  if (!variable || variable->type != VariableType::PopUp) {
    LogWarning("Cannot switch on " + target.Describe() +
               (variable ? " as it is not a PopUp." : " since it cannot be found!"));
    return GenerateStopActionEnd();
  }
  return ProcessResult(variable->IntegerValue(), actions);
}

void ActionVarPopup::CollectDataLinks(ActionDataLinks& links) const {
  target.CollectDataLinks(links);
}

void ActionVarPopup::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
}

}  // namespace PX
