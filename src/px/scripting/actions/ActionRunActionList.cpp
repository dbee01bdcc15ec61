/*
 * Starts another list, held by the scene or by an asset, and with willWait holds its own list
 * until that one ends. Run and Skip share StartTarget, which clears away an earlier run where
 * needed, sends the parameter values and only then starts or fast-forwards the list. SettleLinks
 * matches the values to the target's parameters beforehand; the sending methods use that match
 * only when it was settled for the same target, and otherwise go by position. Between calls of
 * Run, isRunning and startedList_ hold the state.
 */
#include "px/scripting/actions/ActionRunActionList.h"

#include <algorithm>

#include "px/core/KickStarter.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/SetParametersBase.h"

namespace PX {

ActionRunActionList::ActionRunActionList() {
  DescribeKind("ActionRunActionList");
}

std::unique_ptr<ActionRunActionList> ActionRunActionList::CreateNew(ActionList* list,
                                                                    int startingActionIndex) {
  auto action = std::make_unique<ActionRunActionList>();
  action->target = ActionListTarget::Of(list);
  // An index of 0 or below means from the start: 3 makes StartIndex give 3, while -1 stays in
  // jumpToAction but StartIndex gives 0.
  action->runFromStart = startingActionIndex <= 0;
  action->jumpToAction = startingActionIndex;
  action->runInParallel = true;
  return action;
}

std::unique_ptr<ActionRunActionList> ActionRunActionList::CreateNew(const ActionListAsset* asset,
                                                                    int startingActionIndex) {
  auto action = std::make_unique<ActionRunActionList>();
  action->target = ActionListTarget::Of(asset);
  action->runFromStart = startingActionIndex <= 0;
  action->jumpToAction = startingActionIndex;
  action->runInParallel = true;
  return action;
}

void ActionRunActionList::AssignParentList(ActionList* list) {
  // A null list counts as not skippable, so StartTarget then passes true as the last argument of
  // Interact.
  isSkippable = list && list->IsSkippable();
}

void ActionRunActionList::AssignValues(Parameters parameters) {
  target.AssignValues(*this, parameters);
}

void ActionRunActionList::ConvertToParallel() {
  // An action that is already parallel keeps its sockets and ending, so repeated calls change
  // nothing. The older form is converted for good on its first run or skip.
  if (runInParallel) return;
  numSockets = 1;
  runInParallel = true;
  endAction = ResultAction::Stop;
}

void ActionRunActionList::SettleLinks(const ActionListAssetLookup& assets,
                                      std::vector<Platform::ReadProblem>& problems) {
  // Cleared before the early return, so that no order from an earlier settling survives when
  // setParameters is off or the target is not known.
  sent_.Clear();
  if (!setParameters) return;
  if (std::optional<ActionListTarget::Known> known = target.KnownBeforeRunning(assets))
    sent_.Settle(localParameters, *known, problems);
}

void ActionRunActionList::SendParameters(ActionList& list) const {
  if (!setParameters || !list.UsesParameters()) return;
  // A scene list counts as an asset here only when its actions come from an asset file and it also
  // syncs its parameter values.
  const bool toAsset = list.source == ActionListSource::AssetFile && list.syncParamValues;
  SendFittingValues(list.GetParameters(), toAsset, sent_.IsSettledFor(list));
}

void ActionRunActionList::SendParameters(const ActionListAsset& asset) const {
  if (!setParameters || !asset.useParameters) return;
  SendFittingValues(asset.GetParameters(), true, sent_.IsSettledFor(asset));
}

void ActionRunActionList::SendOne(std::span<ActionParameter> parameters, std::size_t place, std::size_t entry,
                                  bool toAsset) const {
  // One-element spans let any value meet any parameter: place 2 with entry 0 sends the first value
  // to the third parameter.
  SetParametersBase::BulkAssignParameterValues(
      parameters.subspan(place, 1), std::span(localParameters).subspan(entry, 1), toAsset, isAssetFile);
}

void ActionRunActionList::SendFittingValues(std::span<ActionParameter> parameters, bool toAsset,
                                            bool settled) const {
  // The settled order was worked out for these very parameters; were there ever others, go by position.
  if (settled && sent_.Places() == parameters.size()) {
    // A negative entry means that no value was matched to this place, so that parameter is passed
    // over.
    for (std::size_t place = 0; place < parameters.size(); ++place)
      if (const int entry = sent_.EntryAt(place); entry >= 0)
        SendOne(parameters, place, static_cast<std::size_t>(entry), toAsset);
    return;
  }
  // With three parameters and two values count is 2, so the third parameter is left alone; surplus
  // values are ignored likewise.
  const std::size_t count = std::min(parameters.size(), localParameters.size());
  for (std::size_t i = 0; i < count; ++i) {
    const std::string problem = SentParameters::Problem(localParameters[i], parameters[i]);
    if (!problem.empty()) {
      LogError("Cannot send parameter " + std::to_string(i) + ": " + problem + " - it keeps its value.");
      // One value that does not fit does not hold back those after it.
      continue;
    }
    SendOne(parameters, i, i, toAsset);
  }
}

ActionList* ActionRunActionList::StartTarget(bool skip) {
  // This has to come before EndList, which could otherwise end the very list this action is
  // running in.
  if (target.Contains(*this)) return nullptr;
  if (ActionList* list = target.List()) {
    ActionListManager* manager = KickStarter::actionListManager();
    // The old run is ended before the values are sent, so they reach the parameters between the
    // two runs.
    if (manager && manager->IsListRunning(list)) manager->EndList(list);
    SendParameters(*list);
    if (skip)
      list->Skip(StartIndex());
    else
      list->Interact(StartIndex(), !isSkippable);
    return list;
  }
  if (const ActionListAsset* asset = target.Asset()) {
    ActionListAssetManager* assets = KickStarter::actionListAssetManager();
    if (assets && !asset->canRunMultipleInstances) assets->EndAssetList(asset, this);
    SendParameters(*asset);
    if (skip) return AdvGame::SkipActionListAsset(asset, StartIndex(), nullptr);
    return AdvGame::RunActionListAssetFromIndex(asset, StartIndex(), !isSkippable);
  }
  return nullptr;
}

float ActionRunActionList::Run() {
  // The first call starts the target; with willWait, later calls only poll startedList_ until it
  // is no longer running.
  if (!isRunning) {
    ConvertToParallel();
    isRunning = true;
    startedList_ = StartTarget(false);
    if (!willWait) {
      isRunning = false;
      return 0.f;
    }
    return defaultPauseTime;
  }
  ActionListManager* manager = KickStarter::actionListManager();
  if (manager && manager->IsListRunning(startedList_.Get())) return defaultPauseTime;
  isRunning = false;
  return 0.f;
}

void ActionRunActionList::Skip() {
  // Converting here gives the older form its Stop ending when skipped too. The started list is not
  // kept, since nothing waits for it.
  ConvertToParallel();
  StartTarget(true);
}

void ActionRunActionList::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  target.VisitFields(v);
  // The settled order is not among the fields; SettleLinks has to work it out again from
  // localParameters and the target.
  PX_FIELDS(v, runFromStart, jumpToAction, runInParallel, setParameters, localParameters);
}

}  // namespace PX
