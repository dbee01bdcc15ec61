/*
 * Pauses or resumes a scene list or the running instances of an asset. Resuming finishes in one
 * call, while a pause with willWait keeps Run being called until the targets have stopped.
 * PauseTarget records what it paused in pausing_, and TargetsStillPausing polls that record, so
 * the first must come before the second. isRunning tells a repeated call from a fresh one.
 */
#include "px/scripting/actions/ActionPauseActionList.h"

#include "px/core/KickStarter.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/RuntimeActionList.h"

namespace PX {

ActionPauseActionList::ActionPauseActionList() {
  DescribeKind("ActionPauseActionList");
}

std::unique_ptr<ActionPauseActionList> ActionPauseActionList::CreateNew_Pause(ActionList* list,
                                                                              bool waitUntilFinish) {
  auto action = std::make_unique<ActionPauseActionList>();
  action->pauseResume = PauseResume::Pause;
  action->target = ActionListTarget::Of(list);
  action->willWait = waitUntilFinish;
  return action;
}

std::unique_ptr<ActionPauseActionList> ActionPauseActionList::CreateNew_Resume(ActionList* list,
                                                                               bool rerunPausedActions) {
  auto action = std::make_unique<ActionPauseActionList>();
  action->pauseResume = PauseResume::Resume;
  action->target = ActionListTarget::Of(list);
  action->rerunPausedActions = rerunPausedActions;
  return action;
}

void ActionPauseActionList::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
}

void ActionPauseActionList::PauseTarget() {
  // Lists recorded by an earlier run must not hold up this one.
  pausing_.clear();
  if (ActionList* list = target.List()) {
    list->Pause();
    pausing_.emplace_back(list);
  } else if (const ActionListAsset* asset = target.Asset()) {
    // One asset can have several running instances, and each one returned is recorded so that the
    // wait covers them all.
    if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
      for (RuntimeActionList* instance : assets->Pause(asset)) pausing_.emplace_back(instance);
  }
}

bool ActionPauseActionList::TargetsStillPausing() const {
  // A paused list has finished pausing once it has ended, holding its resume indices. The action's own list
  // ends only after this action: it does not wait for itself.
  const ActionListManager* manager = KickStarter::actionListManager();
  // Without a manager nothing can be reported as running, so the action finishes instead of
  // waiting without end.
  if (!manager) return false;
  for (const Ref<ActionList>& list : pausing_) {
    // A list that no longer exists gives null here and counts as finished.
    const ActionList* paused = list.Get();
    if (paused && paused != ParentList() && manager->IsListRunning(paused)) return true;
  }
  return false;
}

float ActionPauseActionList::Run() {
  if (isRunning) {
    // While waiting, the action only polls: isRunning stays true, so the targets are not paused a
    // second time.
    if (TargetsStillPausing()) return defaultPauseTime;
    isRunning = false;
    return 0.f;
  }
  // Resuming does not look at willWait and returns 0 straight away.
  if (pauseResume == PauseResume::Resume) {
    if (ActionList* list = target.List()) {
      if (ActionListManager* manager = KickStarter::actionListManager())
        manager->Resume(list, rerunPausedActions);
    } else if (const ActionListAsset* asset = target.Asset()) {
      if (ActionListAssetManager* assets = KickStarter::actionListAssetManager())
        assets->Resume(asset, rerunPausedActions);
    }
    return 0.f;
  }
  PauseTarget();
  // Targets that have already stopped need no wait, so isRunning is not set for them.
  if (!willWait || !TargetsStillPausing()) return 0.f;
  isRunning = true;
  return defaultPauseTime;
}

void ActionPauseActionList::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, pauseResume);
  target.VisitFields(v);
  PX_FIELDS(v, rerunPausedActions);
}

}  // namespace PX
