#pragma once
// The register of the scene's action lists that run or must be remembered. From it the manager answers
// whether gameplay is blocked, sets the game state when lists start and end, fast-forwards cutscenes when
// the player skips, pauses and resumes lists, runs the scene's on-variable-change script and requests the
// autosave owed after a cutscene. Lists made from assets are kept by the ActionListAssetManager, which
// this manager consults for every question that concerns both.
//
// The registers may change while they are walked (ending a list purges, skipping starts and ends lists),
// so walks that call out name entries by their serial and look each up again before acting on it.

#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/ActiveList.h"

namespace PX {

class Action;
class ActionList;
class ActionListAsset;
class SubScene;

// A list (or an asset's list) that another list's ending runs, with the instant steps the chain of
// linked lists has taken so far in this frame.
struct LinkedStart {
  Ref<ActionList> list;
  const ActionListAsset* asset = nullptr;
  bool skip = false;
  bool addToSkipQueue = false;
  int chainSteps = 0;
};

class ActionListManager : public Component {
  PX_TYPE(ActionListManager, Component)

  bool ignoreNextConversationSkip = false;
  bool playCutsceneOnVarChange = false;  // a variable changed: run the scene's on-variable-change list
  bool saveAfterCutscene = false;        // an autosave is owed
  // The player when the skip queue began.
  int playerIDOnStartQueue = -1;
  bool noPlayerOnStartQueue = false;
  std::vector<ActiveList> activeLists;

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake();

  // --- Registering ---
  void AddToList(ActionList* list, bool addToSkipQueue, int startIndex);
  void EndList(ActionList* list);
  // Ends the entry's list and works out the game state; the entry may be purged by it.
  void EndList(ActiveList& entry);

  // Each frame: the owed autosave, the on-variable-change list.
  virtual void UpdateActionListManager();

  // --- Questions ---
  // A temporary list made from an asset is looked up in the asset manager's register.
  bool IsListRunning(const ActionList* list) const;
  bool IsListRegistered(const ActionList* list) const;
  // True while a running list that pauses gameplay (other than one running actionToIgnore) is registered,
  // or a scripted cutscene runs; with showSaveDebug the reason is logged.
  virtual bool IsGameplayBlocked(const Action* actionToIgnore = nullptr, bool showSaveDebug = false) const;
  bool IsGameplayBlockedAndUnfrozen() const;
  bool IsInSkippableCutscene() const;
  bool HasSkipQueue() const;
  bool IsOverrideConversationRunning() const;
  bool CanResetSkipVars(const ActionList* list) const;
  // Whether a starting list joins the skip queue; the first one to join remembers the player.
  bool CanAddToSkipQueue(const ActionList* list, bool value);

  // --- The player skips ---
  void EndCutscene();

  // --- Game state and skip data ---
  void SetCorrectGameState();
  void SetCorrectGameStateEnd();
  void PurgeLists();
  void ResetSkipVars(bool ignoreBlockCheck);
  void ResetSkippableData() { ResetSkipVars(false); }
  // Called by the actions that set variables.
  void VariableChanged() { playCutsceneOnVarChange = true; }

  // --- Ending everything ---
  void KillAllLists();
  // Scene lists whose object belongs to that scene (a sub-scene closes).
  void KillAllFromScene(const Platform::Scene& scene);
  static void KillAll();

  // --- Linked lists ---
  // Starts a list that another's ending runs. A start asked for while another linked start is under
  // way waits until that one has returned (a trampoline), so a loop of linked lists runs as an endless
  // script rather than as a recursion; each starts in the frame its link was reached, in that order.
  void StartLinked(const LinkedStart& start);
  // While a linked start runs: the instant steps its chain has taken this frame, which the started list
  // carries on counting, so that the per-frame guard sees the whole chain.
  std::optional<int> LinkedChainSteps() const { return linkedChainSteps_; }
  // Linked skips in one go beyond which a loop is assumed and the skip stops.
  static constexpr int kMaxLinkedSkips = 1000;

  // --- Conversations ---
  // The lists running the conversation action stop there and wait for an option to be chosen.
  void SetConversationPoint(const Action* conversationAction);
  // Resumes every waiting list from its conversation action; true when one was resumed.
  bool OverrideConversation(int optionIndex);
  void OnEndConversation();

  // --- Pausing ---
  void AssignResumeIndices(const ActionList* list, const std::vector<int>& indices);
  void Resume(ActionList* list, bool rerunPausedActions);

  // --- Saving: the register's resumable entries (encoding A of save texts) ---
  std::string GetSaveData(const SubScene* subScene = nullptr);
  void LoadData(const std::string& text, const SubScene* subScene = nullptr);

  // Looks an entry up again by its serial, in either register; null once it is gone.
  static ActiveList* FindEntry(std::uint64_t serial);
  // A serial for a new entry.
  static std::uint64_t NextSerial();

  void Created() override { activeLists.clear(); }
  void Destroyed() override;

 private:
  ActiveList* FindEntryFor(const ActionList* list);
  const ActiveList* FindEntryFor(const ActionList* list) const;
  void SwitchBackToQueuePlayer();
  // Backs up the variables and forgets a pending conversation skip when a cutscene begins.
  void BeginSkippableData();
  void RunLinkedStart(const LinkedStart& start);

  std::deque<LinkedStart> linkedStarts_;
  bool startingLinked_ = false;
  std::optional<int> linkedChainSteps_;
};

}  // namespace PX
