#pragma once
// A scene's script: an ordered list of actions run one after another (cutscenes, interactions, conversation
// options and triggers are kinds of it). A list may also take its actions from an action-list asset.
//
// How a list runs. Each running branch of the list is one routine on the engine's scheduler. The branch
// loops over the actions: an action that finishes at once is a plain call and the loop goes on to the
// action its ending names; an action that waits suspends the branch until it is due again. A "Run in
// parallel" action splits the branch: its first ending carries on in the same routine and the others start
// as branches of their own, in order, each running until its first wait (when no branch waits, as in a
// skip pass, they simply follow one after the other in the same loop). So starting a list runs its
// instant actions within the call, and skipping it runs all that is left within the call, in constant
// stack. When a branch runs out of actions and no action of the list is still running, the list ends at
// the end of the frame (Kill).
//
// Every routine of a list has the list as its owner, so destroying the list stops them; ResetList and Kill
// stop them all together. An action that makes its own list stop (a "Kill" of its own list, a restart)
// ends its branch at once: no later action of that branch runs.

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/time/Task.h"
#include "px/core/PXDebug.h"
#include "px/scripting/Action.h"
#include "px/scripting/ActionListSource.h"
#include "px/scripting/ActionListType.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/ParameterDataText.h"

namespace PX::Platform {
class Scheduler;
}

namespace PX {

struct LinkedStart;

class ActionListAsset;
class Conversation;

class ActionList : public Component {
  PX_TYPE(ActionList, Component)

  // A new action of the actions manager's default kind; null (logged) without a manager or a default.
  static std::unique_ptr<Action> GetDefaultAction();

  // Joins the parameters' save texts.
  static constexpr std::string_view parameterSeparator = ParameterDataText::kSeparator;
  // More instant actions than this in one frame make a list wait for the next frame (an endless loop in a
  // designer's script must not freeze the game).
  static constexpr int kMaxInstantStepsPerFrame = 1000;
  // How long a check that loops on itself waits before it tests again.
  static constexpr double kSelfLoopDelay = 0.05;

  // --- Designers' data ---
  Action::Actions actions;
  bool isSkippable = true;
  float triggerTime = 0.f;  // seconds to wait before a run from the first action
  bool autosaveAfter = false;
  ActionListType actionListType = ActionListType::PauseGameplay;
  Ref<Conversation> conversation;  // shown when the list ends
  AssetRef<ActionListAsset> assetFile;
  ActionListSource source = ActionListSource::InScene;
  bool unfreezePauseMenus = true;
  bool useParameters = false;
  std::vector<ActionParameter> parameters;
  int tagID = 0;
  bool syncParamValues = true;  // with an asset source: use the asset's working parameters, not own copies

  // --- Run state ---
  bool isSkipping = false;
  std::vector<int> resumeIndices;
  bool pauseWhenActionFinishes = false;
  bool isChangingScene = false;
  int skipIteractions = 0;  // actions skipped in the current skip pass

  // --- Running ---
  // From the first action, queued for skipping.
  void Interact() { Interact(0, true); }
  void RunFromIndex(int i) { Interact(i, true); }
  virtual void Interact(int i, bool addToSkipQueue);
  void Skip() { Skip(0); }
  void Skip(int i);
  virtual void Kill();
  void Pause();
  void Resume(int startIndex, const std::vector<int>& indices, const std::string& parameterData,
              bool rerunPreviousAction);
  bool AreActionsRunning() const;
  void ResetList();
  void ResetSkips();
  bool IsSkippable() const { return isSkippable && actionListType == ActionListType::PauseGameplay; }

  // Registers the list with the manager and runs from action i.
  virtual void BeginActionList(int i, bool addToSkipQueue);
  // Starts a branch at action i: the first enabled action from there on, or the end of the list.
  void ProcessAction(int i);
  // Ends the list at the end of this frame if by then no action of it runs.
  void CheckEndCutscene();
  // Hands the indices recorded while pausing to the manager and ends the list.
  virtual void FinishPause();
  virtual void AddResumeToManager(int startIndex);

  // --- Actions ---
  // The actions that run: the asset's with an asset source (null when the asset is missing).
  const Action::Actions& GetActions() const;
  // The action's place among GetActions(), or -1.
  int IndexOf(const Action* action) const;
  // The action's place for the logger: this list's name and the action's index (none when it is not here).
  LogContext LogPlaceOf(const Action* action) const;
  const ActionListAsset* GetAsset() const;

  // --- Parameters ---
  // Whether the actions get parameters: the list's own setting, or the asset's with an asset source.
  bool UsesParameters() const;
  // The parameters the actions bind to: the list's own, or with an asset source and syncParamValues the
  // asset's working copies (own copies are made from the asset's defaults when there are none yet).
  std::span<ActionParameter> GetParameters();
  ActionParameter* GetParameter(int ID);
  ActionParameter* GetParameter(const std::string& label);
  int NumParameters();
  // Every parameter's save text joined by "{PARAM_SEP}" (empty without parameters).
  std::string GetParameterData();
  void SetParameterData(const std::string& text);

  // --- Layers ---
  // Puts the list's object on the hotspot layer, or on the "off" layer.
  void TurnOn();
  void TurnOff();

  void Created() override;
  void VisitFields(FieldVisitor& v) override;
  // Settles the skips given by label.
  void FieldsRead(std::vector<Platform::ReadProblem>& problems) override;
  // Lets each action settle what depends on the lists it links to (the parameters a "Run" sends).
  void LinksRead(std::vector<Platform::ReadProblem>& problems) override;

 protected:
  // Raises OnBeginActionList / OnEndActionList with the list's asset, if any.
  virtual const ActionListAsset* EventAsset() const { return nullptr; }
  // Stops every routine of the list (none runs on afterwards, not even the one calling).
  void StopAllRoutines() { StopRoutinesExcept(Platform::kNoRoutine); }

 private:
  // Where a branch goes next.
  struct Step {
    enum class Kind : std::uint8_t {
      Next,            // run the first enabled action from index on
      Delayed,         // the same after kSelfLoopDelay seconds
      End,             // the path ran out: end the list unless something still runs
      Halt,            // nothing more on this path (a pause was recorded)
      ParallelEnding,  // follow ending `ending` of the parallel action at index
    };
    Kind kind = Kind::Next;
    int index = 0;
    int ending = 0;
  };

  Platform::Task RunBranch(Step first);
  Platform::Task EndWhenIdle();
  Platform::Task DelayedStart(bool addToSkipQueue);
  void StartBranch(Step first);
  void StartRoutine(Platform::Task task);
  // Remembers a routine of the list (and forgets those that have ended).
  void TrackRoutine(Platform::RoutineId id);
  void FlushPendingBranches();
  Step PopPendingBranch();
  void StopRoutinesExcept(Platform::RoutineId keep);
  void ResetListExcept(Platform::RoutineId keep);
  void StartDelayedStart(bool addToSkipQueue);
  Platform::Scheduler* GetScheduler() const;

  // The first enabled action from i on, or -1 past the end, before the start or at an empty slot.
  int FirstEnabledFrom(int i);
  void PrepareAction(Action& action);
  void PrintComment(const Action& action);
  bool ShouldPrintComments() const;
  // Counts an instant step; true once the list has taken too many within this frame.
  bool TakesTooManySteps();
  Step EndAction(Action& action, int index);
  Step EndActionParallel(Action& action, int index);
  Step FollowParallelEnding(int index, int ending);
  Step ProcessActionEnd(const ActionEnd& actionEnd, int i, bool delay);
  Step RunLinkedList(const ActionEnd& actionEnd, int i);
  void StartLinked(const LinkedStart& start);
  // The instant steps counted in the current frame.
  int StepsTakenThisFrame() const;
  const ActionListAsset* ResolveLinkedAsset(const ActionEnd& actionEnd, int i);
  // Waits in real time (a list started from a pausing menu, while it pauses).
  bool WaitsInRealTime() const;

  std::vector<Platform::RoutineId> routines_;
  std::vector<Step> pendingBranches_;
  bool flushingBranches_ = false;
  Platform::RoutineId delayedStart_ = Platform::kNoRoutine;
  bool trace_ = false;  // ActionTrace's setting when the running branch began
  std::int64_t stepFrame_ = -1;
  int stepsThisFrame_ = 0;
  int hotspotLayer_ = 0;
  int offLayer_ = 0;
};

}  // namespace PX
