/*
 * Answers whether an action list, or any instance of a list asset, is running, or whether the list
 * holding this action is being skipped. The target comes from a factory or from the stored fields,
 * AssignValues passes it the run's parameters, and CheckCondition then asks the manager for that
 * kind of target.
 */
#include "px/scripting/actions/ActionCheckActionList.h"

#include "px/core/KickStarter.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"

namespace PX {

ActionCheckActionList::ActionCheckActionList() {
  DescribeKind("ActionCheckActionList");
}

std::unique_ptr<ActionCheckActionList> ActionCheckActionList::CreateNew(ActionList* list) {
  auto action = std::make_unique<ActionCheckActionList>();
  action->target = ActionListTarget::Of(list);
  return action;
}

std::unique_ptr<ActionCheckActionList> ActionCheckActionList::CreateNew(const ActionListAsset* asset) {
  auto action = std::make_unique<ActionCheckActionList>();
  action->target = ActionListTarget::Of(asset);
  return action;
}

void ActionCheckActionList::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
}

// The self-skipping test comes first and ignores the target. Otherwise a list takes precedence
// over an asset, and having no target or no manager to ask counts as not running.
bool ActionCheckActionList::CheckCondition() {
  if (checkSelfSkipping) {
    const ActionList* own = ParentList();
    return own && own->isSkipping;
  }
  if (const ActionList* list = target.List()) {
    const ActionListManager* manager = KickStarter::actionListManager();
    return manager && manager->IsListRunning(list);
  }
  if (const ActionListAsset* asset = target.Asset()) {
    const ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    return assets && assets->IsListRunning(asset);
  }
  return false;
}

void ActionCheckActionList::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  PX_FIELDS(v, checkSelfSkipping);
}

}  // namespace PX
