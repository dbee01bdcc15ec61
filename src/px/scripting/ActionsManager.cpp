#include "px/scripting/ActionsManager.h"

#include "px/scripting/Action.h"

namespace PX {

int ActionsManager::GetActionTypeIndex(const Action& action) const {
  const std::string_view className = action.Type().name;
  for (std::size_t i = 0; i < AllActions.size(); ++i)
    if (AllActions[i].fileName == className) return static_cast<int>(i);
  return defaultClass;
}

std::string ActionsManager::GetActionTypeLabel(const Action& action) const {
  const int index = GetActionTypeIndex(action);
  if (index >= 0 && index < static_cast<int>(AllActions.size()))
    return AllActions[static_cast<std::size_t>(index)].GetFullTitle();
  return action.CategoryAndTitle();
}

}  // namespace PX
