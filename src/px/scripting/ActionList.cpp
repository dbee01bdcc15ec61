/*
 * Runs a list of actions as coroutines on the engine's scheduler. Interact, Skip and Resume reset
 * the list, register it with the ActionListManager and start a branch; RunBranch then loops,
 * running an action, waiting as it asks, and turning its ending into the next Step. Parallel
 * actions queue their further endings in pendingBranches_, which become branches of their own when
 * the current one waits, or are taken over by it when it is done. A branch that reaches an end
 * closes the list through Kill once no action is running. Actions and parameters come from the
 * list itself or from an asset, so the code reads them through GetActions and GetParameters.
 */
#include "px/scripting/ActionList.h"

#include "platform/world/TypeRegistry.h"

#include "platform/base/Runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/app/Engine.h"
#include "platform/base/Approx.h"
#include "platform/time/Awaitables.h"
#include "platform/time/Scheduler.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/menus/PlayerMenus.h"
#include "px/persistence/Options.h"
#include "px/scripting/ActionLabels.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/ActionTrace.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/MissingAction.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/ParameterDataText.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/actions/ActionParallel.h"
#include "px/speech/Conversation.h"

namespace PX {

namespace {

constexpr std::string_view kDefaultHotspotLayer = "Default";
constexpr std::string_view kDefaultOffLayer = "Ignore Raycast";

const Action::Actions& NoActions() {
  static const Action::Actions kNone;
  return kNone;
}

bool IsParallel(const Action& action) {
  return action.Is<ActionParallel>();
}

float EngineTimeScale(Platform::Engine* engine) {
  return engine ? engine->GetClock().TimeScale() : 1.0f;
}

// An empty name takes the fallback, and a negative answer from DefineLayer becomes layer 0, so
// callers get an index that is not negative.
int LayerFor(Platform::World& world, const std::string& name, std::string_view fallback) {
  int layer = world.DefineLayer(name.empty() ? fallback : name);
  return layer < 0 ? 0 : layer;
}

}  // namespace

// --- Starting and ending ----------------------------------------------------------------------------------

void ActionList::Interact(int i, bool addToSkipQueue) {
  if (!GetObject().IsActive()) {
    PXDebug::LogWarning("Cannot run ActionList '" + Name() + "' because its GameObject is disabled!");
    return;
  }
  const int count = static_cast<int>(GetActions().size());
  // A start before the first action is as far out of the list as one past the last.
  if (count == 0 || i < 0 || i >= count) {
    Kill();
    return;
  }
  // Only a start at the first action waits for triggerTime; starting at action 3 runs at once. The
  // resets are left to DelayedStart, which does them when the wait is over.
  if (i == 0 && triggerTime > 0.f) {
    StartDelayedStart(addToSkipQueue);
    return;
  }
  ResetList();
  ResetSkips();
  BeginActionList(i, addToSkipQueue);
}

void ActionList::BeginActionList(int i, bool addToSkipQueue) {
  pauseWhenActionFinishes = false;
  ActionListManager* manager = KickStarter::actionListManager();
  if (!manager) {
    PXDebug::LogWarning("Cannot run " + Name() + " because no ActionListManager was found.");
    return;
  }
  // Registration comes before the event, so handlers already find the list with the manager. The
  // check after the event keeps the actions from running if the list is no longer registered once
  // the handlers return.
  manager->AddToList(this, addToSkipQueue, i);
  if (EventManager* events = KickStarter::eventManager())
    events->Call_OnBeginActionList(this, nullptr, i, isSkipping);
  if (manager->IsListRunning(this)) ProcessAction(i);
}

// Routines are stopped before the event and EndList, so no branch of this run carries on while
// others react to its end.
void ActionList::Kill() {
  StopAllRoutines();
  if (EventManager* events = KickStarter::eventManager())
    events->Call_OnEndActionList(this, nullptr, isSkipping);
  if (ActionListManager* manager = KickStarter::actionListManager()) manager->EndList(this);
}

void ActionList::Skip(int i) {
  skipIteractions = 0;
  // A background list is not fast-forwarded: it starts again.
  if (actionListType == ActionListType::RunInBackground) {
    Interact(i, false);
    return;
  }
  if (i < 0 || i >= static_cast<int>(GetActions().size())) return;
  if (!IsSkippable()) {
    Interact();
    return;
  }
  // A list already being skipped is left alone; starting it again would repeat its actions.
  if (isSkipping) return;
  ResetList();
  ActionListManager* manager = KickStarter::actionListManager();
  // Clearing the remembered endings makes skipped checks decide afresh. When the manager refuses,
  // they stay and EndAction repeats the branch taken earlier.
  if (manager && manager->CanResetSkipVars(this)) ResetSkips();
  // Must follow ResetList, which clears the flag, and precede BeginActionList, whose event and
  // branch both read it.
  isSkipping = true;
  BeginActionList(i, false);
}

void ActionList::ProcessAction(int i) {
  trace_ = ActionTrace::IsEnabled();
  StartBranch(Step{Step::Kind::Next, i, 0});
}

// Does not end the list at once: EndWhenIdle looks again at the end of the frame, so an action
// started in the meantime keeps the list alive.
void ActionList::CheckEndCutscene() {
  if (!AreActionsRunning()) StartRoutine(EndWhenIdle());
}

void ActionList::ResetList() {
  ResetListExcept(Platform::kNoRoutine);
}

// The routine in keep survives because it is the caller: DelayedStart and RunBranch both reset the
// list from inside their own coroutine and still have work to do. ResetList passes kNoRoutine to
// spare none.
void ActionList::ResetListExcept(Platform::RoutineId keep) {
  isSkipping = false;
  // A fresh run has its own allowance of instant steps, unless another list's ending started it: a
  // chain of linked lists shares one, so that a loop of them cannot freeze the game.
  stepsThisFrame_ = 0;
  if (const ActionListManager* manager = KickStarter::actionListManager())
    if (std::optional<int> chain = manager->LinkedChainSteps()) {
      Platform::Engine* engine = GetWorld().GetEngine();
      stepFrame_ = engine ? engine->GetClock().FrameCount() : 0;
      stepsThisFrame_ = *chain;
    }
  StopRoutinesExcept(keep);
  for (const auto& action : GetActions())
    if (action) action->Reset(this);
}

// The mark tells EndAction that the action has no earlier ending to repeat while skipping.
void ActionList::ResetSkips() {
  for (const auto& action : GetActions())
    if (action) action->lastResult.skipAction = ActionEnd::kEmptyMark;
}

bool ActionList::AreActionsRunning() const {
  for (const auto& action : GetActions())
    if (action && action->isRunning) return true;
  return false;
}

// --- Pausing and resuming ---------------------------------------------------------------------------------

void ActionList::Pause() {
  resumeIndices.clear();
  pauseWhenActionFinishes = true;
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnPauseActionList(this);
}

// The indices are handed to the manager before the list is allowed to end, since they are what
// Resume needs to go on.
void ActionList::FinishPause() {
  if (ActionListManager* manager = KickStarter::actionListManager())
    manager->AssignResumeIndices(this, resumeIndices);
  CheckEndCutscene();
}

void ActionList::AddResumeToManager(int startIndex) {
  if (ActionListManager* manager = KickStarter::actionListManager())
    manager->AddToList(this, true, startIndex);
}

// Restarts one branch for each noted index. With no indices the list ends and starts over from its
// first action. Indices outside the list and empty slots are passed over.
void ActionList::Resume(int startIndex, const std::vector<int>& indices, const std::string& parameterData,
                        bool rerunPreviousAction) {
  resumeIndices = indices;
  if (resumeIndices.empty()) {
    Kill();
    Interact();
    return;
  }
  ResetList();
  ResetSkips();
  // Parameter values are restored before any branch starts, because PrepareAction hands them to
  // the actions.
  SetParameterData(parameterData);
  // Left set, this flag would make ProcessActionEnd halt each resumed branch at its first ending.
  pauseWhenActionFinishes = false;
  trace_ = ActionTrace::IsEnabled();
  if (!KickStarter::actionListManager()) {
    PXDebug::LogWarning("Cannot run " + Name() + " because no ActionListManager was found.");
    return;
  }
  AddResumeToManager(startIndex);
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnResumeActionList(this);
  // Iterates over a copy: a branch runs up to its first wait inside StartBranch, and a Pause in
  // that time clears resumeIndices.
  const std::vector<int> resumeAt = resumeIndices;
  for (int index : resumeAt) {
    const auto& all = GetActions();
    if (index < 0 || index >= static_cast<int>(all.size()) || !all[index]) continue;
    if (rerunPreviousAction) {
      ProcessAction(index);
      continue;
    }
    // The action had finished when the list paused: take its ending again, so the list goes on after it.
    Action& action = *all[index];
    PrepareAction(action);
    // If action 3 had finished and its ending is Continue, the new branch begins at action 4. A
    // parallel action queues its other endings again, and the new branch picks them up.
    StartBranch(IsParallel(action) ? EndActionParallel(action, index) : EndAction(action, index));
  }
}

// --- The running branch -----------------------------------------------------------------------------------

Platform::Scheduler* ActionList::GetScheduler() const {
  Platform::Engine* engine = GetWorld().GetEngine();
  return engine ? &engine->GetScheduler() : nullptr;
}

// Without a scheduler the task is dropped with a warning, and none of its code runs.
void ActionList::StartRoutine(Platform::Task task) {
  Platform::Scheduler* scheduler = GetScheduler();
  if (!scheduler) {
    PXDebug::LogWarning("Cannot run ActionList '" + Name() + "' - no engine runs its scene.");
    return;
  }
  scheduler->Start(std::move(task), Ref<ActionList>(this));
}

void ActionList::StartBranch(Step first) {
  StartRoutine(RunBranch(first));
}

void ActionList::StopRoutinesExcept(Platform::RoutineId keep) {
  // Parallel endings still waiting belong to the run being stopped; kept, they would start in the
  // next one.
  pendingBranches_.clear();
  Platform::Scheduler* scheduler = GetScheduler();
  if (!scheduler) {
    routines_.clear();
    return;
  }
  // Stopping a routine may run code that starts another of this list's: take the list first.
  std::size_t kept = 0;
  for (std::size_t i = 0; i < routines_.size(); ++i) {
    const Platform::RoutineId id = routines_[i];
    if (id == keep) {
      routines_[kept++] = id;
      continue;
    }
    scheduler->Stop(id);
  }
  routines_.resize(kept);
}

// Finished routines are dropped before the new one is added, so the list does not grow over a long
// run with many branches.
void ActionList::TrackRoutine(Platform::RoutineId id) {
  if (Platform::Scheduler* scheduler = GetScheduler())
    std::erase_if(routines_, [scheduler](Platform::RoutineId known) { return !scheduler->IsRunning(known); });
  routines_.push_back(id);
}

void ActionList::FlushPendingBranches() {
  // Only the outermost flush starts branches. A branch started here flushes again when it reaches its
  // first wait; nesting those calls would take one level of stack per branch.
  if (flushingBranches_) return;
  flushingBranches_ = true;
  while (!pendingBranches_.empty()) StartBranch(PopPendingBranch());
  flushingBranches_ = false;
}

// Takes the newest entry. The caller must make sure the queue is not empty.
ActionList::Step ActionList::PopPendingBranch() {
  Step step = pendingBranches_.back();
  pendingBranches_.pop_back();
  return step;
}

// Finds the action a step really lands on, passing over disabled ones. Returns -1, which ends the
// branch, for a negative index, an index past the end or an empty slot. In a list of 4, Continue
// after action 3 asks for 4 and gets -1.
int ActionList::FirstEnabledFrom(int i) {
  const auto& all = GetActions();
  const int count = static_cast<int>(all.size());
  if (i < 0) return -1;
  for (; i < count && all[i] && !all[i]->isEnabled; ++i)
    if (auto* missing = dynamic_cast<MissingAction*>(all[i].get())) {
      missing->parentList_ = Ref<ActionList>(this);
      missing->ReportPassedOver();
    }
  if (i >= count || !all[i]) return -1;
  return i;
}

// Has to run before Run, Skip or End of an action, so that it works with this list and its current
// parameter values. A list without parameters passes an empty set.
void ActionList::PrepareAction(Action& action) {
  action.parentList_ = Ref<ActionList>(this);
  action.AssignParentList(this);
  if (UsesParameters())
    action.AssignValues(GetParameters());
  else
    action.AssignValues({});
}

bool ActionList::ShouldPrintComments() const {
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings && settings->printActionCommentsInConsole;
}

void ActionList::PrintComment(const Action& action) {
  if (!action.showComment || action.comment.empty()) return;
  std::span<const ActionParameter> bound;
  if (UsesParameters()) bound = GetParameters();
  std::string text =
      AdvGame::ConvertTokens(action.comment, Options::GetLanguage(), Action::LocalVariablesOf(this), bound);
  const ActionsManager* manager = KickStarter::actionsManager();
  std::string label = manager ? manager->GetActionTypeLabel(action) : action.CategoryAndTitle();
  PXDebug::Log(text + "\n(From Action '(" + std::to_string(IndexOf(&action)) + ") " + label +
               "' in ActionList '" + Name() + "')");
}

// Counts one step and tells whether it is over the frame's allowance. The step that brings the
// count to kMaxInstantStepsPerFrame still runs; the one after it returns true and has to wait for
// the next frame, for which the count starts from zero.
bool ActionList::TakesTooManySteps() {
  Platform::Engine* engine = GetWorld().GetEngine();
  const std::int64_t frame = engine ? engine->GetClock().FrameCount() : 0;
  if (frame != stepFrame_) {
    stepFrame_ = frame;
    stepsThisFrame_ = 0;
  }
  if (++stepsThisFrame_ <= kMaxInstantStepsPerFrame) return false;
  stepsThisFrame_ = 0;
  stepFrame_ = frame + 1;
  return true;
}

// True only for a RuntimeActionList that pauses gameplay, leaves the pause menus frozen and runs
// while such a menu is on. Waits counted in game time could stand still there.
bool ActionList::WaitsInRealTime() const {
  if (!Is<RuntimeActionList>() || actionListType != ActionListType::PauseGameplay || unfreezePauseMenus)
    return false;
  PlayerMenus* menus = KickStarter::playerMenus();
  return menus && menus->ArePauseMenusOn();
}

// One branch of the list, written as a loop over steps, so a long or looping list does not deepen
// the stack. Code called from here can stop this very routine, hence the StopRequested checks
// after such calls: once stopped, the branch must not act on the list again.
Platform::Task ActionList::RunBranch(Step first) {
  const Platform::RoutineContext self = co_await Platform::CurrentRoutine{};
  TrackRoutine(self.id);
  Step next = first;
  for (;;) {
    switch (next.kind) {
      case Step::Kind::Delayed:
        // Queued branches are started before each wait; otherwise they would stand still until
        // this branch moves on.
        FlushPendingBranches();
        co_await Platform::GameSeconds{kSelfLoopDelay};
        next.kind = Step::Kind::Next;
        continue;
      // This path is finished but says nothing about the list's end. The routine takes over a
      // queued branch rather than leaving it unstarted.
      case Step::Kind::Halt:
        if (pendingBranches_.empty()) co_return;
        next = PopPendingBranch();
        continue;
      case Step::Kind::End:
        if (!pendingBranches_.empty()) {
          // The other branches of a parallel action still have to start: end-check on the side.
          CheckEndCutscene();
          next = PopPendingBranch();
          continue;
        }
        // Another branch still has an action running and will reach an end of its own, so this one
        // leaves quietly. If none has, the frame's end is awaited and the question asked again
        // before Kill.
        if (AreActionsRunning()) co_return;
        co_await Platform::FrameEnd{};
        if (!AreActionsRunning()) Kill();
        co_return;
      case Step::Kind::ParallelEnding:
        // Following an ending may start another list at once, and that can stop this routine.
        next = FollowParallelEnding(next.index, next.ending);
        if (self.StopRequested()) co_return;
        continue;
      case Step::Kind::Next:
        break;
    }

    const int i = FirstEnabledFrom(next.index);
    if (i < 0) {
      next = Step{Step::Kind::End};
      continue;
    }
    // Skipping is exempt, since it is meant to finish at once; the skipIteractions limit in
    // ProcessActionEnd bounds it instead. On a postponed step next is unchanged, so the same
    // action is tried again on the next frame.
    if (!isSkipping && TakesTooManySteps()) {
      PXDebug::LogWarning("ActionList '" + Name() + "' has run more than " +
                          std::to_string(kMaxInstantStepsPerFrame) +
                          " Actions within one frame - it continues on the next frame, so that it cannot "
                          "freeze the game.");
      FlushPendingBranches();
      co_await Platform::NextFrame{};
      continue;
    }
    Action& action = *GetActions()[i];
    PrepareAction(action);
    if (self.StopRequested()) co_return;
    if (trace_) ActionTrace::Started(*this, i, action, isSkipping);

    if (isSkipping) {
      // Counts skipped actions over the whole list, not per branch, for the loop test in
      // ProcessActionEnd.
      ++skipIteractions;
      action.Skip();
      if (ShouldPrintComments()) PrintComment(action);
    } else {
      if (isChangingScene) {
        PXDebug::LogWarning("Cannot run Action while changing scene, will resume once loading is complete.",
                            LogPlaceOf(&action));
        FlushPendingBranches();
        while (isChangingScene) co_await Platform::NextFrame{};
      }
      // Cleared so that a value left from an earlier run is not taken for work in progress; the
      // wait loop goes on only while the flag is set.
      action.isRunning = false;
      float wait = action.Run();
      if (ShouldPrintComments()) PrintComment(action);
      if (self.StopRequested()) co_return;
      // A parallel action gets a single Run and its result is not waited for; its endings are
      // followed straight away.
      if (!IsParallel(action)) {
        // Run answers with how long to wait before it is called again: 0 means finished, a
        // negative value means until the end of the frame, and 1.5 means one and a half seconds. A
        // cleared isRunning also ends the loop.
        while (!Platform::Approximately(wait, 0.f) && action.isRunning) {
          FlushPendingBranches();
          const bool realTime = WaitsInRealTime();
          if (isChangingScene) {
            PXDebug::LogWarning(
                "Cannot continue Action while changing scene, will resume once loading is complete.",
                LogPlaceOf(&action));
            while (isChangingScene) co_await Platform::NextFrame{};
          }
          if (wait < 0.f) {
            Platform::Engine* engine = GetWorld().GetEngine();
            // With the game clock stopped, a wait of one frame lasts until the clock moves again,
            // polled each frame, unless the list counts in real time.
            if (realTime || EngineTimeScale(engine) > 0.f) {
              co_await Platform::FrameEnd{};
            } else {
              while (EngineTimeScale(GetWorld().GetEngine()) <= 0.f) co_await Platform::NextFrame{};
            }
          } else if (realTime) {
            co_await Platform::RealSeconds{wait};
          } else {
            co_await Platform::GameSeconds{wait};
          }
          if (!action.isRunning) {
            // Something else finished the action while it waited: the list's other branches stop.
            ResetListExcept(self.id);
            break;
          }
          wait = action.Run();
          if (self.StopRequested()) co_return;
        }
      }
    }
    if (self.StopRequested()) co_return;
    // Reached by run and skipped actions alike. If the action was finished from outside, its
    // ending is still taken, so this branch goes on after it.
    next = IsParallel(action) ? EndActionParallel(action, i) : EndAction(action, i);
    if (self.StopRequested()) co_return;
  }
}

Platform::Task ActionList::EndWhenIdle() {
  const Platform::RoutineContext self = co_await Platform::CurrentRoutine{};
  TrackRoutine(self.id);
  co_await Platform::FrameEnd{};
  if (!AreActionsRunning()) Kill();
}

void ActionList::StartDelayedStart(bool addToSkipQueue) {
  // A second start while the first still waits replaces it.
  if (Platform::Scheduler* scheduler = GetScheduler()) scheduler->Stop(delayedStart_);
  // Cleared before StartRoutine, not after: the routine runs up to its first wait inside that call
  // and stores its own id here.
  delayedStart_ = Platform::kNoRoutine;
  StartRoutine(DelayedStart(addToSkipQueue));
}

Platform::Task ActionList::DelayedStart(bool addToSkipQueue) {
  const Platform::RoutineContext self = co_await Platform::CurrentRoutine{};
  TrackRoutine(self.id);
  delayedStart_ = self.id;
  co_await Platform::GameSeconds{triggerTime};
  // From here the start is no longer waiting. Cleared before the list begins, so that a new
  // delayed start made by its actions does not stop this routine as a waiting one.
  delayedStart_ = Platform::kNoRoutine;
  ResetListExcept(self.id);
  ResetSkips();
  BeginActionList(0, addToSkipQueue);
}

// --- Endings ----------------------------------------------------------------------------------------------

ActionList::Step ActionList::EndAction(Action& action, int index) {
  action.isRunning = false;
  ActionEnd ending = action.End(GetActions());
  const bool check = action.HasSeveralEndings();
  if (isSkipping && check && action.RepeatsBranchWhenSkipped() && !action.lastResult.IsEmptyMark()) {
    // A skipped check takes the branch it took when it ran for real.
    ending = action.lastResult;
  } else {
    action.SetLastResult(ending);
  }
  if (trace_) ActionTrace::Ended(*this, index, action, ending);
  // A check whose ending skips back to itself is polling. If action 2 fails and skips to 2, the
  // step becomes Delayed and the test is repeated after kSelfLoopDelay instead of over and over
  // within the frame.
  const bool loopsOnItself =
      check && ending.resultAction == ResultAction::Skip && ending.Resolved().skipAction == index;
  return ProcessActionEnd(ending, index, loopsOnItself);
}

ActionList::Step ActionList::EndActionParallel(Action& action, int index) {
  action.isRunning = false;
  const int count = static_cast<ActionParallel&>(action).NumSockets();
  if (trace_) ActionTrace::Branched(*this, index, action, count);
  if (count <= 0) return Step{Step::Kind::End};
  // The first ending goes on in this branch; the others wait their turn, in order.
  for (int ending = count - 1; ending >= 1; --ending)
    pendingBranches_.push_back(Step{Step::Kind::ParallelEnding, index, ending});
  return FollowParallelEnding(index, 0);
}

// The step may have waited in the queue, so the index and the kind of action are checked again
// before the cast. A mismatch halts this path without ending the list.
ActionList::Step ActionList::FollowParallelEnding(int index, int ending) {
  const auto& all = GetActions();
  if (index < 0 || index >= static_cast<int>(all.size()) || !all[index] || !IsParallel(*all[index]))
    return Step{Step::Kind::Halt};
  const auto& parallel = static_cast<const ActionParallel&>(*all[index]);
  return ProcessActionEnd(parallel.EndingFor(ending), index, false);
}

// Maps an ending to the next step. The loop test comes first, then a pending pause, which holds
// the branch here whatever the ending says; only then is the ending followed. Stop keeps the
// initial End step.
ActionList::Step ActionList::ProcessActionEnd(const ActionEnd& actionEnd, int i, bool delay) {
  // With 4 actions the limit is 12, so the thirteenth skipped action ends the run.
  if (isSkipping && skipIteractions > 3 * static_cast<int>(GetActions().size())) {
    PXDebug::LogWarning("Looping ActionList '" + Name() +
                        "' detected while skipping - ending prematurely to avoid a StackOverflow exception.");
    return Step{Step::Kind::End};
  }
  if (pauseWhenActionFinishes) {
    // Each ending of a parallel action comes through here with the same index. It is noted once,
    // because Resume follows all of that action's endings again.
    if (std::find(resumeIndices.begin(), resumeIndices.end(), i) == resumeIndices.end())
      resumeIndices.push_back(i);
    if (!AreActionsRunning()) FinishPause();
    return Step{Step::Kind::Halt};
  }
  Step next{Step::Kind::End};
  switch (actionEnd.resultAction) {
    case ResultAction::Continue:
      next = Step{Step::Kind::Next, i + 1};
      break;
    case ResultAction::Stop:
      break;
    case ResultAction::Skip: {
      // A target outside the list needs no check here: FirstEnabledFrom answers -1 and the branch
      // ends.
      const int target = actionEnd.Resolved().skipAction;
      next = Step{delay ? Step::Kind::Delayed : Step::Kind::Next, target};
      break;
    }
    case ResultAction::RunCutscene:
      next = RunLinkedList(actionEnd, i);
      break;
  }
  pauseWhenActionFinishes = false;
  return next;
}

// Null has two meanings: no asset is named, which is silent, or the named one cannot be found,
// which is logged. In both cases RunLinkedList turns to the linked scene list.
const ActionListAsset* ActionList::ResolveLinkedAsset(const ActionEnd& actionEnd, int i) {
  if (actionEnd.linkedAsset.path.empty() && !actionEnd.linkedAsset.ptr) return nullptr;
  const ActionListAsset* asset = ActionListAsset::Resolve(actionEnd.linkedAsset);
  if (!asset) {
    const auto& all = GetActions();
    const Action* action = i >= 0 && i < static_cast<int>(all.size()) ? all[i].get() : nullptr;
    PXDebug::LogError("Cannot find the ActionList asset '" + actionEnd.linkedAsset.path + "' to run.",
                      LogPlaceOf(action));
  }
  return asset;
}

// The manager is preferred because it receives the whole request, with the skip state and the
// steps already taken. The direct calls without it pass on only the skip queue choice.
void ActionList::StartLinked(const LinkedStart& start) {
  if (ActionListManager* manager = KickStarter::actionListManager()) {
    manager->StartLinked(start);
  } else if (start.asset) {
    AdvGame::RunActionListAssetFromIndex(start.asset, 0, start.addToSkipQueue);
  } else if (ActionList* list = start.list.Get()) {
    list->Interact(0, start.addToSkipQueue);
  }
}

// A count left from an earlier frame is worth 0. The result goes with a linked start, so the next
// list continues the same allowance.
int ActionList::StepsTakenThisFrame() const {
  Platform::Engine* engine = GetWorld().GetEngine();
  const std::int64_t frame = engine ? engine->GetClock().FrameCount() : 0;
  return frame == stepFrame_ ? stepsThisFrame_ : 0;
}

// Starts what the ending links to, an asset before a scene list, and ends this list; with nothing
// linked it simply ends. A list linked to itself goes back to action 0 in the same branch, without
// a new registration or reset.
ActionList::Step ActionList::RunLinkedList(const ActionEnd& actionEnd, int i) {
  LinkedStart start;
  start.skip = isSkipping;
  start.addToSkipQueue = !IsSkippable();
  start.chainSteps = StepsTakenThisFrame();
  if (const ActionListAsset* asset = ResolveLinkedAsset(actionEnd, i)) {
    start.asset = asset;
    StartLinked(start);
    return Step{Step::Kind::End};
  }
  ActionList* linked = actionEnd.linkedCutscene.Get();
  if (!linked) return Step{Step::Kind::End};
  if (linked != this) {
    start.list = Ref<ActionList>(linked);
    StartLinked(start);
    return Step{Step::Kind::End};
  }
  const bool addToSkipQueue = start.addToSkipQueue;
  // The list runs itself again.
  if (triggerTime > 0.f) {
    Kill();
    StartDelayedStart(addToSkipQueue);
    // Halt rather than End: the list has been ended by Kill, and the delayed start now waiting
    // must not be ended by this branch.
    return Step{Step::Kind::Halt};
  }
  return Step{Step::Kind::Next, 0};
}

// --- Actions and parameters -------------------------------------------------------------------------------

const ActionListAsset* ActionList::GetAsset() const {
  // The slot remembers the asset it names; lists are never const objects, only const views of them.
  return ActionListAsset::Resolve(const_cast<AssetRef<ActionListAsset>&>(assetFile));
}

// With an asset as source these are the asset's own action objects, so running state and
// remembered endings are kept there. A missing asset gives an empty list, which Interact answers
// with Kill.
const Action::Actions& ActionList::GetActions() const {
  if (source != ActionListSource::AssetFile) return actions;
  const ActionListAsset* asset = GetAsset();
  return asset ? asset->actions : NoActions();
}

int ActionList::IndexOf(const Action* action) const {
  if (!action) return -1;
  const auto& list = GetActions();
  for (std::size_t i = 0; i < list.size(); ++i)
    if (list[i].get() == action) return static_cast<int>(i);
  return -1;
}

LogContext ActionList::LogPlaceOf(const Action* action) const {
  return LogContext{Name(), IndexOf(action)};
}

bool ActionList::UsesParameters() const {
  if (source != ActionListSource::AssetFile) return useParameters;
  const ActionListAsset* asset = GetAsset();
  return asset && asset->useParameters;
}

// With syncParamValues the caller gets the asset's parameters and changes them there. Otherwise
// the list works on its own, filled from the asset's defaults at the first call that finds them
// empty; later changes to those defaults do not reach it.
std::span<ActionParameter> ActionList::GetParameters() {
  if (source != ActionListSource::AssetFile) return parameters;
  const ActionListAsset* asset = GetAsset();
  if (!asset) return parameters;
  if (syncParamValues) return asset->GetParameters();
  if (parameters.empty())
    for (const ActionParameter& parameter : asset->DefaultParameters())
      parameters.emplace_back(parameter, true);
  return parameters;
}

ActionParameter* ActionList::GetParameter(int ID) {
  if (!UsesParameters()) return nullptr;
  return ParameterBinding::GetParameterWithID(GetParameters(), ID);
}

ActionParameter* ActionList::GetParameter(const std::string& label) {
  if (!UsesParameters()) return nullptr;
  for (ActionParameter& parameter : GetParameters())
    if (parameter.label == label) return &parameter;
  return nullptr;
}

int ActionList::NumParameters() {
  return UsesParameters() ? static_cast<int>(GetParameters().size()) : 0;
}

std::string ActionList::GetParameterData() {
  if (!UsesParameters()) return {};
  return ParameterDataText::Join(GetParameters());
}

void ActionList::SetParameterData(const std::string& text) {
  if (!UsesParameters()) return;
  ParameterDataText::Load(GetParameters(), text);
}

// --- Layers -----------------------------------------------------------------------------------------------

void ActionList::Created() {
  const SettingsManager* settings = KickStarter::settingsManager();
  hotspotLayer_ =
      LayerFor(GetWorld(), settings ? settings->hotspotLayer : std::string(), kDefaultHotspotLayer);
  offLayer_ = LayerFor(GetWorld(), settings ? settings->deactivatedLayer : std::string(), kDefaultOffLayer);
}

void ActionList::TurnOn() {
  GetObject().SetLayer(hotspotLayer_);
}

void ActionList::TurnOff() {
  GetObject().SetLayer(offLayer_);
}

void ActionList::FieldsRead(std::vector<Platform::ReadProblem>& problems) {
  // Settles the list's own actions, not those of a linked asset.
  ActionLabels::Settle(actions, problems);
}

void ActionList::LinksRead(std::vector<Platform::ReadProblem>& problems) {
  Action::SettleLinks(actions, ActionListAsset::LoadingLookup(), problems);
}

void ActionList::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, actions, isSkippable, triggerTime, autosaveAfter, actionListType, conversation, assetFile,
            source, unfreezePauseMenus, useParameters, parameters, tagID, syncParamValues);
}

// The caller owns the new action. An empty default name gives null without a message; a failed
// creation gives null and an error in the log.
std::unique_ptr<Action> ActionList::GetDefaultAction() {
  std::string name = ActionsManager::GetDefaultAction();
  if (name.empty()) return nullptr;
  std::string error;
  std::unique_ptr<Platform::Reflected> made =
      Platform::Runtime::Current().Types().Create(name, Action::StaticType(), &error);
  if (!made) {
    PXDebug::LogError("Cannot create the default Action: " + error + ".");
    return nullptr;
  }
  // The cast relies on Create having been asked for a kind of Action.
  return std::unique_ptr<Action>(static_cast<Action*>(made.release()));
}

}  // namespace PX
