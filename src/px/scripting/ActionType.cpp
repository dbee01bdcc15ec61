/*
 * Copies an action's identity into a list entry, compares entries and builds their titles for
 * display and sorting.
 */
#include "px/scripting/ActionType.h"

#include "px/scripting/Action.h"

namespace PX {

ActionType::ActionType(const Action& action)
    : fileName(action.Type().name),
      category(action.category),
      title(action.title),
      description(action.description) {}

// The class name is not compared, so entries of two different classes match when these three
// fields agree.
bool ActionType::IsMatch(const ActionType& other) const {
  return description == other.description && title == other.title && category == other.category;
}

std::string ActionType::GetFullTitle(bool forSorting) const {
  if (forSorting && category == ActionCategory::Custom) return "ZZ" + title;
  return std::string(Platform::EnumInfoOf<ActionCategory>().NameOf(static_cast<int>(category))) + ": " +
         title;
}

}  // namespace PX
