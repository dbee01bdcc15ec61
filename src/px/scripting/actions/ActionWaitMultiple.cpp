/*
 * Joins the branches of an action list by counting arrivals. Reset sets the count from the list,
 * each Run takes one off, and End stops the branch while any are left, then sets the count again
 * before going on.
 */
#include "px/scripting/actions/ActionWaitMultiple.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

namespace {

// A skipAction of -1 stands for the first action, so it counts as index 0.
bool SkipsTo(ResultAction result, int skipAction, int index) {
  return result == ResultAction::Skip && (skipAction == -1 ? 0 : skipAction) == index;
}

}  // namespace

ActionWaitMultiple::ActionWaitMultiple() {
  DescribeKind("ActionWaitMultiple");
}

int ActionWaitMultiple::CountTriggers(const Actions& actions) const {
  int index = -1;
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i].get() == this) index = static_cast<int>(i);
  if (index < 0) return 0;
  int count = 0;
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action* other = actions[i].get();
    if (!other || other == this) continue;
    bool continues = false;
    for (int e = 0; e < other->NumEndings(); ++e) {
      const ActionEnd ending = other->DesignedEnding(e);
      if (SkipsTo(ending.resultAction, ending.skipAction, index)) ++count;
      if (ending.resultAction == ResultAction::Continue) continues = true;
    }
    // Continue endings add one arrival at most, however many of them the action just before has.
    if (static_cast<int>(i) == index - 1 && continues) ++count;
  }
  return count;
}

void ActionWaitMultiple::Reset(ActionList* list) {
  Super::Reset(list);
  triggersToWait = list ? CountTriggers(list->GetActions()) : 0;
}

float ActionWaitMultiple::Run() {
  --triggersToWait;
  return 0.f;
}

ActionEnd ActionWaitMultiple::End(const Actions& actions) {
  // With two triggers, the first arrival leaves 1 and stops here; the second leaves 0 and passes.
  if (triggersToWait > 0) return GenerateStopActionEnd();
  triggersToWait = CountTriggers(actions);
  return GenerateActionEnd();
}

}  // namespace PX
