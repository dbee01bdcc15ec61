/*
 * Draws a random ending and, when repeats are disallowed, remembers the outcome so that the next
 * draw can avoid it. End does the work: a skip pass gets the remembered ending back, and otherwise
 * a new outcome is drawn, saved and turned into an ending. ownVarValue holds the last outcome, and
 * a variable can mirror it for others to read.
 */
#include "px/scripting/actions/ActionRandomCheck.h"

#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/time/Rng.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/SkipPassValues.h"
#include "px/scripting/Variables.h"

namespace PX {

namespace {

// Without an engine (tools) the draws come from a generator kept in the Runtime.
struct RandomCheckRng {
  // A constant seed gives this generator a known starting state.
  Platform::Rng rng{0};
};

Platform::Rng& Generator() {
  if (Platform::Engine* engine = Resources::ActiveEngine()) return engine->GetRng();
  // Kept between calls, since a new generator each time would start again from the same seed.
  return Platform::Runtime::Current().State<RandomCheckRng>().rng;
}

}  // namespace

ActionRandomCheck::ActionRandomCheck() {
  DescribeKind("ActionRandomCheck");
}

std::unique_ptr<ActionRandomCheck> ActionRandomCheck::CreateNew(int numOutcomes, bool disallowSuccessive) {
  auto action = std::make_unique<ActionRandomCheck>();
  // A negative count becomes 0 here, as the cast would otherwise turn it into a huge size.
  action->endings.resize(static_cast<std::size_t>(numOutcomes < 0 ? 0 : numOutcomes));
  action->disallowSuccessive = disallowSuccessive;
  return action;
}

void ActionRandomCheck::AssignParentList(ActionList* list) {
  target.AssignParentList(list);
}

void ActionRandomCheck::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
}

GVar* ActionRandomCheck::OutcomeVariable() const {
  GVar* variable = target.Find();
  if (variable && variable->type == VariableType::Integer) return variable;
  LogWarning("No Integer variable found!");
  return nullptr;
}

void ActionRandomCheck::SaveOutcome(GVar* variable) {
  if (!variable) return;
  // Writes ownVarValue, so callers must store the outcome there first. The value is set before it
  // is committed, uploaded and announced, so that those steps see the new one.
  variable->SetValue(ownVarValue);
  if (SkipPassValues::Applies(*this, target.location, *variable)) SkipPassValues::Commit(*variable);
  target.Upload(*variable);
  if (ActionListManager* manager = KickStarter::actionListManager()) manager->VariableChanged();
}

bool ActionRandomCheck::RepeatsRememberedEnding() const {
  const ActionList* list = ParentList();
  // An empty lastResult means there is no ending to repeat, so even a skipping list then draws
  // afresh.
  return list && list->isSkipping && !lastResult.IsEmptyMark();
}

ActionEnd ActionRandomCheck::End(const Actions& actions) {
  if (RepeatsRememberedEnding()) {
    // The list takes the remembered ending; the variable gets the outcome the real run saved.
    if (disallowSuccessive && saveToVariable && NumSockets() >= 2 && ownVarValue >= 0)
      SaveOutcome(OutcomeVariable());
    return lastResult;
  }
  const int count = NumSockets();
  if (count <= 0) {
    LogWarning("Could not compute Random check because no values were possible!");
    return GenerateStopActionEnd();
  }
  // Outcomes run from 0 to count - 1.
  int outcome = Generator().Range(0, count);
  // Two outcomes are the least that lets the redraw below end; with one it would loop forever.
  if (disallowSuccessive && count >= 2) {
    GVar* variable = saveToVariable ? OutcomeVariable() : nullptr;
    // The variable overrides the action's own memory, so an outcome saved by another list is
    // avoided too. With 3 endings and a stored 1, a draw of 1 is repeated until it gives 0 or 2; a
    // stored -1 rules out nothing.
    if (variable) ownVarValue = variable->IntegerValue();
    while (outcome == ownVarValue) outcome = Generator().Range(0, count);
    ownVarValue = outcome;
    SaveOutcome(variable);
  }
  return ProcessResult(outcome, actions);
}

void ActionRandomCheck::CollectDataLinks(ActionDataLinks& links) const {
  // The variable is used only with saveToVariable, so otherwise there is no link to report.
  if (saveToVariable) target.CollectDataLinks(links);
}

void ActionRandomCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, disallowSuccessive, saveToVariable, ownVarValue);
}

}  // namespace PX
