#pragma once
// One named state an objective can be in ("Started", "Completed", ...).

#include <string>

namespace PX {

struct ObjectiveState {
  int ID = 0;
  std::string label;
};

}  // namespace PX
