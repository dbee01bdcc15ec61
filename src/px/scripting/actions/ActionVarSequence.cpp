/*
 * Steps an action list through its endings, one per run, with an Integer variable holding the
 * position. End reads the position, writes the one NextCount gives for the next run, and then
 * branches on the position it read first. The position lives in the variable and not in the
 * action, so whatever else changes that variable also moves the sequence.
 */
#include "px/scripting/actions/ActionVarSequence.h"

#include "px/core/KickStarter.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/SkipPassValues.h"
#include "px/scripting/Variables.h"

namespace PX {

ActionVarSequence::ActionVarSequence() {
  DescribeKind("ActionVarSequence");
}

std::unique_ptr<ActionVarSequence> ActionVarSequence::CreateNew(VariableLocation location, int variableID,
                                                                int numEndings, bool doLoop) {
  auto action = std::make_unique<ActionVarSequence>();
  action->target.location = location;
  action->target.variableID = variableID;
  action->endings.resize(static_cast<std::size_t>(numEndings < 0 ? 0 : numEndings));
  action->doLoop = doLoop;
  return action;
}

void ActionVarSequence::AssignParentList(ActionList* list) {
  target.AssignParentList(list);
}

void ActionVarSequence::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
}

// With three endings last is 2: 0 gives 1, 1 gives 2, and 2 or 7 gives 0 when looping, otherwise
// 2. A negative count such as -4 gives 0 either way. End makes sure there is at least one ending
// before calling this.
int ActionVarSequence::NextCount(int count) const {
  const int last = NumSockets() - 1;
  if (count >= last) return doLoop ? 0 : last;
  if (count < 0) return 0;
  return count + 1;
}

ActionEnd ActionVarSequence::End(const Actions& actions) {
  GVar* variable = target.Find();
  if (!variable || variable->type != VariableType::Integer) {
    LogWarning("Cannot run the sequence: " + target.Describe() +
               (variable ? " is not an Integer." : " cannot be found!"));
    return GenerateStopActionEnd();
  }
  if (NumSockets() <= 0) {
    LogWarning("Cannot run the sequence: it has no endings.");
    return GenerateStopActionEnd();
  }
  // Decided before the variable is written, since it selects which stored value counts as the
  // current position.
  const bool fromBackup = SkipPassValues::Applies(*this, target.location, *variable);
  // The value itself picks the ending (one outside the endings stops the list); only the count that
  // follows wraps or stays at the last.
  const int ending = fromBackup ? variable->backupVal : variable->IntegerValue();
  variable->SetValue(NextCount(ending));
  // Committing after the write lets another run in the same skip pass go on from the new count.
  if (fromBackup) SkipPassValues::Commit(*variable);
  target.Upload(*variable);
  if (ActionListManager* manager = KickStarter::actionListManager()) manager->VariableChanged();
  // Uses the saved ending, because the variable already holds the next one: at position 0 of
  // three, ending 0 is taken while the variable reads 1.
  return ProcessResult(ending, actions);
}

void ActionVarSequence::CollectDataLinks(ActionDataLinks& links) const {
  target.CollectDataLinks(links);
}

void ActionVarSequence::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, doLoop);
}

}  // namespace PX
