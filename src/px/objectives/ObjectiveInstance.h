#pragma once
// An objective that has begun, and the state it is in now.

#include "px/objectives/Objective.h"

namespace PX {

class ObjectiveInstance {
 public:
  const Objective* linkedObjective = nullptr;
  int currentStateID = 0;

  // The linked objective's state with the current ID; null without an objective or such a state.
  const ObjectiveState* CurrentState() const {
    return linkedObjective ? linkedObjective->GetState(currentStateID) : nullptr;
  }
};

}  // namespace PX
