#pragma once
// Actions named by label. Designers give an action a `label` and aim skips at it ("skipAction": "Ending")
// instead of keeping indices by hand; a list settles every such skip to its index once it is read, so a
// run does no lookups by name. A label must be unique in its list and must not read as a number.

#include <string>
#include <string_view>
#include <vector>

#include "px/scripting/Action.h"

namespace PX {

class ActionLabels {
 public:
  // The index of the action with that label, or -1.
  static int Find(const Action::Actions& actions, std::string_view label);
  // Whether a label reads as a number (digits only), and so would name an index instead.
  static bool ReadsAsNumber(std::string_view label);
  // Checks the labels of the list and settles every skip given by label; problems are placed below the
  // list ("/actions/3/skipAction").
  static void Settle(Action::Actions& actions, std::vector<Platform::ReadProblem>& problems);
};

}  // namespace PX
