#pragma once
// "Wait for preceding": joins branches. Every branch that arrives ends here, except the last one expected,
// which goes on; the number expected is how many endings of the list's other actions lead into this one.
// After the join the count is set again, so a loop that runs through the branches once more joins again.

#include "px/scripting/Action.h"

namespace PX {

class ActionWaitMultiple : public Action {
  PX_ACTION(ActionWaitMultiple, Action)

  int triggersToWait = 0;  // branches still expected

  ActionWaitMultiple();

  void Reset(ActionList* list) override;
  float Run() override;
  ActionEnd End(const Actions& actions) override;

  // How many endings of the other actions lead into this one: each Skip ending that targets it, and the
  // action just before it when that one goes on to the next.
  int CountTriggers(const Actions& actions) const;
};

}  // namespace PX
