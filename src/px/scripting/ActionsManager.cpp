/*
 * Looks up action kinds by class name and settles which kind a new action gets. GetActionTypeLabel
 * goes through GetActionTypeIndex, which falls back on the default kind, while the static
 * GetDefaultAction takes the manager from KickStarter and returns what its DefaultClassName finds.
 */
#include "px/scripting/ActionsManager.h"

#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/scripting/Action.h"

namespace PX {

int ActionsManager::GetActionTypeIndex(const Action& action) const {
  // The names must agree exactly here, whereas DoesActionExist ignores a leading "PX::" or "PX.".
  const std::string_view className = action.Type().name;
  for (std::size_t i = 0; i < AllActions.size(); ++i)
    if (AllActions[i].fileName == className) return static_cast<int>(i);
  return defaultClass;
}

std::string ActionsManager::GetActionTypeLabel(const Action& action) const {
  const int index = GetActionTypeIndex(action);
  // The index may be the fallback defaultClass, which can be -1 or beyond the entries, so it is
  // tested before use.
  if (index >= 0 && index < static_cast<int>(AllActions.size()))
    return AllActions[static_cast<std::size_t>(index)].GetFullTitle();
  return action.CategoryAndTitle();
}

namespace {
std::string_view WithoutNamespace(std::string_view name) {
  for (std::string_view prefix : {std::string_view("PX::"), std::string_view("PX.")})
    if (name.substr(0, prefix.size()) == prefix) return name.substr(prefix.size());
  return name;
}
}  // namespace

bool ActionsManager::DoesActionExist(std::string_view name) const {
  for (const ActionType& type : AllActions)
    if (WithoutNamespace(type.fileName) == WithoutNamespace(name)) return true;
  return false;
}

std::string ActionsManager::DefaultClassName() const {
  // The record is shared and read-only while playing, so the older index-based default is read as the
  // name it stands for rather than rewritten.
  if (defaultClass >= 0 && defaultClass < static_cast<int>(AllActions.size()))
    return AllActions[static_cast<std::size_t>(defaultClass)].fileName;
  // Reached when defaultClass names no entry. The name is returned as it stands, without checking
  // that AllActions holds it.
  if (!defaultClassName.empty()) return defaultClassName;
  return AllActions.empty() ? std::string() : AllActions.front().fileName;
}

std::string ActionsManager::GetDefaultAction() {
  const ActionsManager* manager = KickStarter::actionsManager();
  if (!manager) {
    PXDebug::LogError("Cannot create Action - no Actions Manager found.");
    return {};
  }
  std::string name = manager->DefaultClassName();
  if (name.empty()) PXDebug::LogError("Cannot create default Action - no default set.");
  return name;
}

}  // namespace PX
