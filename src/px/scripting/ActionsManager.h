#pragma once
// The actions manager record: the list of action kinds designers work with, and the kind a new action
// gets. While the game runs it names kinds in messages (the label of a printed comment).

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/ActionType.h"

namespace PX {

class Action;

class ActionsManager : public Reflected {
  PX_TYPE(ActionsManager, Reflected)

  int defaultClass = -1;  // index into AllActions of the default kind (an older form of defaultClassName)
  std::string defaultClassName;
  std::vector<ActionType> AllActions;

  // The entry whose fileName is the action's class name; defaultClass when there is none.
  int GetActionTypeIndex(const Action& action) const;
  // That entry's full title, or else the action's own category and title.
  std::string GetActionTypeLabel(const Action& action) const;
  // Whether an entry's class name, with or without the "PX::" (or "PX.") prefix, is `name`.
  bool DoesActionExist(std::string_view name) const;
  // The default kind's class name: the older index form (defaultClass) when it names an entry, else
  // defaultClassName, else the first entry's; empty when there is none.
  std::string DefaultClassName() const;

  // The default kind's class name from the registry's actions manager; empty (logged) when there is no
  // manager or no default.
  static std::string GetDefaultAction();

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, defaultClass, defaultClassName, AllActions);
  }
};

}  // namespace PX
