/*
 * Resolves its target in AssignValues, then has the matching manager end it in Run: the action
 * list manager for a scene list, the asset manager for an asset. If the target gives neither, or
 * that manager is missing, Run ends nothing and still finishes at once.
 */
#include "px/scripting/actions/ActionStopActionList.h"

#include "px/core/KickStarter.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"

namespace PX {

ActionStopActionList::ActionStopActionList() {
  DescribeKind("ActionStopActionList");
}

std::unique_ptr<ActionStopActionList> ActionStopActionList::CreateNew(ActionList* list) {
  auto action = std::make_unique<ActionStopActionList>();
  action->target = ActionListTarget::Of(list);
  return action;
}

std::unique_ptr<ActionStopActionList> ActionStopActionList::CreateNew(const ActionListAsset* asset) {
  auto action = std::make_unique<ActionStopActionList>();
  action->target = ActionListTarget::Of(asset);
  return action;
}

void ActionStopActionList::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
}

float ActionStopActionList::Run() {
  // The scene list takes precedence: the asset is asked for only when List() gives null, so one
  // run never ends both.
  if (ActionList* list = target.List()) {
    if (ActionListManager* manager = KickStarter::actionListManager()) manager->EndList(list);
  } else if (const ActionListAsset* asset = target.Asset()) {
    // Every instance, the one running this action included.
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
      assets->EndAssetList(asset, nullptr, true);
  }
  return 0.f;
}

void ActionStopActionList::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
}

}  // namespace PX
