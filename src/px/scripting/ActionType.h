#pragma once
// One entry of the actions manager's list of kinds: the kind's class name, category, title and
// description, whether designers may use it, and the colour tools show it in.

#include <string>

#include "px/core/Framework.h"
#include "px/scripting/ActionCategory.h"

namespace PX {

class Action;

struct ActionType {
  std::string fileName;  // the class name, without namespace
  ActionCategory category = ActionCategory::Custom;
  std::string title;
  std::string description;
  bool isEnabled = true;
  Color color = Color::White();

  ActionType() = default;
  // The kind of that action: its category, title and description, enabled, white.
  explicit ActionType(const Action& action);

  // Same description, title and category.
  bool IsMatch(const ActionType& other) const;
  // "Category: Title"; for sorting, a custom kind is "ZZ" + title, so that custom kinds come last.
  std::string GetFullTitle(bool forSorting = false) const;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, fileName, category, title, description, isEnabled, color);
  }
};

}  // namespace PX
