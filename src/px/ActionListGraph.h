#pragma once
// An action list drawn as a graph (`pxtool graph`): a node per action (its index, label, title and the
// fields it sets), an edge per ending, labelled by what takes it (true/false, an option's number, a
// branch of a parallel action, a skip), and the lists it runs as nodes of their own. Written as Graphviz
// DOT; `dot` renders it.

#include <string>

#include "px/scripting/Action.h"

namespace PX {

class ActionListGraph {
 public:
  static std::string Dot(const std::string& title, const Action::Actions& actions);
};

}  // namespace PX
