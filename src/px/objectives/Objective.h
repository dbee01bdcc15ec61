#pragma once
// A quest objective as the designers define it, with the states it can be in.

#include <string>
#include <vector>

#include "px/objectives/ObjectiveState.h"

namespace PX {

struct Objective {
  int ID = 0;
  std::string title;
  std::vector<ObjectiveState> states;

  // The state with that ID; null when the objective has none.
  const ObjectiveState* GetState(int stateID) const {
    for (const ObjectiveState& state : states)
      if (state.ID == stateID) return &state;
    return nullptr;
  }
};

}  // namespace PX
