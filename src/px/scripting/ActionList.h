#pragma once
// A scene's list of actions (cutscenes, interactions, triggers). The runtime grows on this.

#include <memory>
#include <vector>

#include "px/scripting/Action.h"

namespace PX {

class ActionList : public Component {
  PX_TYPE(ActionList, Component)

  std::vector<std::unique_ptr<Action>> actions;

  // The action's place in this list, or -1 when it is not one of its actions.
  int IndexOf(const Action* action) const;
  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
