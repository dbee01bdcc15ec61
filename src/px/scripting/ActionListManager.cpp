/*
 * Ties running lists to the state of the game: scene lists are registered here and asset lists in
 * ActionListAssetManager, and the questions about blocking and skipping look through both.
 * Starting a list adds its entry and then sets the game state from what now blocks gameplay;
 * ending one resets the entry, then starts its waiting conversation or settles the state and
 * purges. Variable backups, inSkipQueue flags and the remembered player let EndCutscene go back
 * and fast-forward. Walks that stop or start lists hold serials and call FindEntry for each, as
 * entries move. Linked lists run from a queue, so chains of them do not nest.
 */
#include "px/scripting/ActionListManager.h"

#include <algorithm>

#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/world/World.h"
#include "px/audio/Sound.h"
#include "px/camera/MainCamera.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInput.h"
#include "px/menus/PlayerMenus.h"
#include "px/persistence/ConstantID.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneSettings.h"
#include "px/scenes/SubScene.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/SaveText.h"
#include "px/speech/Conversation.h"

namespace PX {

namespace {

// The last serial given out. It is kept with the runtime, not with either manager, so both
// registers draw on one sequence and FindEntry can search them by serial alone. The first serial
// is 1.
struct EntrySerials {
  std::uint64_t last = 0;
};

ActionListAssetManager* AssetManager() {
  return KickStarter::actionListAssetManager();
}

bool PauseMenusOn() {
  PlayerMenus* menus = KickStarter::playerMenus();
  return menus && menus->ArePauseMenusOn();
}

// Calls fn on every entry of the scene register, then of the asset register; stops when fn returns true.
template <class Entries, class Fn>
bool AnyEntry(Entries& sceneEntries, Fn&& fn) {
  // fn must not add or remove entries, because both loops walk the live vectors. A walk that stops
  // or starts lists uses SnapshotSerials instead.
  for (auto& entry : sceneEntries)
    if (fn(entry)) return true;
  if (ActionListAssetManager* assets = AssetManager())
    for (auto& entry : assets->activeLists)
      if (fn(entry)) return true;
  return false;
}

// The serials of every entry in both registers, for a walk that calls out.
std::vector<std::uint64_t> SnapshotSerials(const std::vector<ActiveList>& sceneEntries) {
  std::vector<std::uint64_t> serials;
  AnyEntry(sceneEntries, [&](const ActiveList& entry) {
    serials.push_back(entry.serial);
    // Returning false keeps AnyEntry going, so it reaches the end of both registers.
    return false;
  });
  return serials;
}

// A list started while a pause menu is on keeps the game paused: background lists, and lists made from
// assets that may not run through a pause (started from the pause menu's own buttons).
bool KeepsGamePaused(const ActionList& list) {
  if (!PauseMenusOn()) return false;
  if (list.actionListType == ActionListType::RunInBackground) return true;
  return list.Is<RuntimeActionList>() && list.actionListType == ActionListType::PauseGameplay &&
         !list.unfreezePauseMenus;
}

bool IsBlocking(const ActiveList& entry, const Action* actionToIgnore) {
  const ActionList* list = entry.actionList.Get();
  // IsRunning has to come first: the list pointer may be null, and it is used only once the entry
  // is known to run. The entry holding actionToIgnore does not count, so a list can ask whether
  // anything besides itself blocks gameplay.
  return entry.IsRunning() && list->actionListType == ActionListType::PauseGameplay &&
         !entry.Contains(actionToIgnore);
}

// Called before a list is registered or loaded, so that the new entry replaces the old one instead
// of standing beside it.
template <class Entries>
void RemoveEntriesFor(Entries& entries, const ActionList* list) {
  std::erase_if(entries, [list](const ActiveList& entry) { return entry.IsFor(list); });
}

// Stops and forgets the lists that wait for a conversation (stopping changes no register).
void KillConversationOverrides(std::vector<ActiveList>& entries) {
  for (ActiveList& entry : entries)
    if (entry.isConversationOverride) entry.Reset(true);
  std::erase_if(entries, [](const ActiveList& entry) { return entry.isConversationOverride; });
}

}  // namespace

std::uint64_t ActionListManager::NextSerial() {
  return ++Platform::Runtime::Current().State<EntrySerials>().last;
}

// Searches the scene register, then the asset register, and gives null once the entry has been
// purged. The pointer holds only until a register changes, so callers that start or end lists must
// call this again.
ActiveList* ActionListManager::FindEntry(std::uint64_t serial) {
  auto find = [serial](std::vector<ActiveList>& entries) -> ActiveList* {
    for (ActiveList& entry : entries)
      if (entry.serial == serial) return &entry;
    return nullptr;
  };
  if (ActionListManager* manager = KickStarter::actionListManager())
    if (ActiveList* entry = find(manager->activeLists)) return entry;
  if (ActionListAssetManager* assets = AssetManager()) return find(assets->activeLists);
  return nullptr;
}

void ActionListManager::OnAwake() {
  activeLists.clear();
}

void ActionListManager::Destroyed() {
  activeLists.clear();
}

// --- Registering ------------------------------------------------------------------------------------------

void ActionListManager::AddToList(ActionList* list, bool addToSkipQueue, int startIndex) {
  if (!list) return;
  // The old entry goes before the queue is checked, so a list that restarts itself does not find
  // its own flag. If it was the only queued entry, it opens the queue anew, provided it is
  // skippable.
  RemoveEntriesFor(activeLists, list);
  const bool queued = CanAddToSkipQueue(list, addToSkipQueue);
  activeLists.emplace_back(list, nullptr, queued, startIndex);
  // The state is set after the entry is in place, because IsGameplayBlocked reads the registers.
  if (KeepsGamePaused(*list)) return;
  SetCorrectGameState();
}

ActiveList* ActionListManager::FindEntryFor(const ActionList* list) {
  for (ActiveList& entry : activeLists)
    if (entry.IsFor(list)) return &entry;
  return nullptr;
}

const ActiveList* ActionListManager::FindEntryFor(const ActionList* list) const {
  return const_cast<ActionListManager*>(this)->FindEntryFor(list);
}

void ActionListManager::EndList(ActionList* list) {
  if (!list) return;
  // Lists made from assets are registered elsewhere and may need destroying even without an entry,
  // so they are handed over whole. A scene list without an entry is left as it is.
  if (auto* runtime = dynamic_cast<RuntimeActionList*>(list)) {
    if (ActionListAssetManager* assets = AssetManager()) assets->EndAssetList(runtime);
    return;
  }
  if (ActiveList* entry = FindEntryFor(list)) EndList(*entry);
}

void ActionListManager::EndList(ActiveList& entry) {
  // The entry may be purged (and the register moved) by what follows: take what is needed first.
  const bool assetEntry = entry.actionListAsset != nullptr;
  const bool staysPausedInMenus = assetEntry &&
                                  entry.actionListAsset->actionListType == ActionListType::PauseGameplay &&
                                  !entry.actionListAsset->unfreezePauseMenus;
  // Reset comes before the state is worked out, so that the ended list no longer counts as
  // blocking.
  entry.Reset(false);
  Conversation* conversationOnEnd = entry.conversationOnEnd.Get();
  // Cleared before the conversation starts, so that ending this entry again cannot start it a
  // second time.
  entry.conversationOnEnd.Reset();

  StateHandler* handler = KickStarter::stateHandler();
  if (conversationOnEnd) {
    if (handler)
      handler->SetGameState(GameState::Cutscene);
    else
      PXDebug::LogWarning("Could not set correct GameState!");
    ResetSkipVars(false);
    conversationOnEnd->Interact();
    return;
  }
  // Such a list left the game paused when it started, so its end must not restore the unpaused
  // state behind the menu either.
  if (staysPausedInMenus && PauseMenusOn()) {
    if (!handler || handler->GetGameState() != GameState::Cutscene) ResetSkipVars(false);
    PurgeLists();
    return;
  }
  SetCorrectGameStateEnd();
}

// --- Each frame -------------------------------------------------------------------------------------------

void ActionListManager::UpdateActionListManager() {
  // PurgeLists sets this flag when a finished list wants an autosave while another still blocks
  // gameplay; the save is made on the first update after the block is gone.
  if (saveAfterCutscene && !IsGameplayBlocked()) {
    saveAfterCutscene = false;
    if (SaveSystem* saves = KickStarter::saveSystem()) saves->SaveAutoSave();
  }
  if (!playCutsceneOnVarChange) return;
  StateHandler* handler = KickStarter::stateHandler();
  const GameState state = handler ? handler->GetGameState() : GameState::Normal;
  // In any other state, such as a cutscene or a pause, the request stays set and waits. Being a
  // single flag, it gives one run however often it was set meanwhile.
  if (state != GameState::Normal && state != GameState::DialogOptions) return;
  // Cleared before the list runs, so that a request raised by the list itself is kept for a later
  // update.
  playCutsceneOnVarChange = false;
  SceneSettings* scene = KickStarter::sceneSettings();
  if (!scene) return;
  if (scene->actionListSource == ActionListSource::InScene) {
    if (ActionList* list = scene->cutsceneOnVarChange.Get()) list->Interact();
  } else if (const ActionListAsset* asset = ActionListAsset::Resolve(scene->actionListAssetOnVarChange)) {
    AdvGame::RunActionListAsset(asset);
  }
}

// --- Questions --------------------------------------------------------------------------------------------

bool ActionListManager::IsListRunning(const ActionList* list) const {
  if (!list) return false;
  if (const auto* runtime = dynamic_cast<const RuntimeActionList*>(list)) {
    const ActionListAssetManager* assets = AssetManager();
    return assets && assets->IsListRunning(runtime);
  }
  const ActiveList* entry = FindEntryFor(list);
  return entry && entry->IsRunning();
}

// Unlike IsListRunning, this asks only for an entry, so a paused list that waits to be resumed
// counts too.
bool ActionListManager::IsListRegistered(const ActionList* list) const {
  if (!list) return false;
  if (list->Is<RuntimeActionList>()) {
    const ActionListAssetManager* assets = AssetManager();
    return assets && assets->FindEntryFor(list);
  }
  return FindEntryFor(list) != nullptr;
}

bool ActionListManager::IsGameplayBlocked(const Action* actionToIgnore, bool showSaveDebug) const {
  StateHandler* handler = KickStarter::stateHandler();
  // A scripted cutscene blocks whatever actionToIgnore says, as that action excuses only the list
  // that holds it.
  if (handler && handler->IsInScriptedCutscene()) {
    if (showSaveDebug) PXDebug::LogWarning("Cannot save at this time - currently in a scripted cutscene.");
    return true;
  }
  for (const ActiveList& entry : activeLists) {
    if (!IsBlocking(entry, actionToIgnore)) continue;
    if (showSaveDebug)
      PXDebug::LogWarning("Cannot save at this time - the ActionList '" + entry.actionList->Name() +
                          "' is blocking gameplay.");
    return true;
  }
  if (const ActionListAssetManager* assets = AssetManager()) {
    for (const ActiveList& entry : assets->activeLists) {
      if (!IsBlocking(entry, actionToIgnore)) continue;
      if (showSaveDebug) {
        // The asset's name is logged in preference to that of the temporary instance, since that
        // is the name a designer can look up.
        const std::string name =
            entry.actionListAsset ? entry.actionListAsset->name : entry.actionList->Name();
        PXDebug::LogWarning("Cannot save at this time - the ActionListAsset '" + name +
                            "' is blocking gameplay.");
      }
      return true;
    }
  }
  return false;
}

bool ActionListManager::IsGameplayBlockedAndUnfrozen() const {
  return AnyEntry(activeLists,
                  [](const ActiveList& entry) { return entry.IsRunning() && entry.CanUnfreezePauseMenus(); });
}

bool ActionListManager::HasSkipQueue() const {
  // The flag counts even on an entry that is no longer running, until the entry is purged or
  // ResetSkipVars clears it.
  return AnyEntry(activeLists, [](const ActiveList& entry) { return entry.inSkipQueue; });
}

bool ActionListManager::IsInSkippableCutscene() const {
  if (!IsGameplayBlocked()) return false;
  // One queued entry is enough, even if the list that blocks right now is not skippable itself.
  // Without a queue, some running list has to be skippable.
  if (HasSkipQueue()) return true;
  return AnyEntry(activeLists, [](const ActiveList& entry) {
    if (!entry.IsRunning()) return false;
    return entry.actionListAsset ? entry.actionListAsset->IsSkippable() : entry.actionList->IsSkippable();
  });
}

bool ActionListManager::IsOverrideConversationRunning() const {
  PlayerInput* input = KickStarter::playerInput();
  if (!input || !input->IsInConversation(false)) return false;
  return AnyEntry(activeLists, [](const ActiveList& entry) { return entry.isConversationOverride; });
}

bool ActionListManager::CanResetSkipVars(const ActionList* list) const {
  if (!list) return true;
  if (const auto* runtime = dynamic_cast<const RuntimeActionList*>(list)) {
    const ActionListAssetManager* assets = AssetManager();
    if (!assets) return true;
    // The instance's own entry decides. If it has none, the first entry of the same asset does,
    // and with neither nothing stands in the way of a reset.
    if (const ActiveList* entry = assets->FindEntryFor(list)) return entry->CanResetSkipVars();
    for (const ActiveList& entry : assets->activeLists)
      if (entry.IsFor(runtime->assetSource)) return entry.CanResetSkipVars();
    return true;
  }
  const ActiveList* entry = FindEntryFor(list);
  return !entry || entry->CanResetSkipVars();
}

// More than a question: on an empty queue this also records the current player for
// SwitchBackToQueuePlayer. The value passed in matters only once a queue exists, so a skippable
// list asking with false gets true on an empty queue and false on one already begun.
bool ActionListManager::CanAddToSkipQueue(const ActionList* list, bool value) {
  if (!list || !list->IsSkippable()) return false;
  if (HasSkipQueue()) return value;
  // The first list of the queue: remember who the player was, to switch back when the cutscene is skipped.
  if (Player* player = KickStarter::player()) {
    playerIDOnStartQueue = player->ID;
    noPlayerOnStartQueue = false;
  } else {
    noPlayerOnStartQueue = true;
  }
  return true;
}

// --- Skipping ---------------------------------------------------------------------------------------------

void ActionListManager::EndCutscene() {
  if (!IsInSkippableCutscene()) return;
  const SettingsManager* settings = KickStarter::settingsManager();
  if (settings && settings->blackOutWhenSkipping)
    if (MainCamera* camera = KickStarter::mainCamera()) camera->HideScene();

  for (Sound* sound : GetWorld().FindAll<Sound>())
    if (sound->CanBeSkipped()) sound->Stop();

  // The player is switched back before any list is skipped, so the fast-forwarded run begins with
  // the player the cutscene began with.
  if (settings && settings->playerSwitching == PlayerSwitching::Allow) SwitchBackToQueuePlayer();

  // Lists started from within the cutscene are reset (the cutscene, fast-forwarded, runs them again); the
  // queued ones are skipped. Skipping starts and ends lists, so each entry is looked up again first.
  std::vector<std::uint64_t> resetGroup;
  std::vector<std::uint64_t> skipGroup;
  for (std::uint64_t serial : SnapshotSerials(activeLists)) {
    const ActiveList* entry = FindEntry(serial);
    const ActionList* list = entry ? entry->actionList.Get() : nullptr;
    // A live list answers for itself, otherwise the asset does. Take a queued Q, a skippable C
    // started by it and an unskippable background list N: C goes to resetGroup, Q and N to
    // skipGroup, where N is later passed over because it is not queued.
    const bool skippable =
        list ? list->IsSkippable() : entry && entry->actionListAsset && entry->actionListAsset->IsSkippable();
    (entry && !entry->inSkipQueue && skippable ? resetGroup : skipGroup).push_back(serial);
  }
  // These stop before any skip starts, or they would still be running when the fast-forwarded
  // lists start them again.
  for (std::uint64_t serial : resetGroup)
    if (ActiveList* entry = FindEntry(serial)) entry->Reset(true);
  for (std::uint64_t serial : skipGroup) {
    ActiveList* entry = FindEntry(serial);
    // Checked again, because skipping an earlier entry may have purged this one or cleared its
    // flag.
    if (!entry || !entry->inSkipQueue) continue;
    if (entry->actionListAsset) {
      if (ActionListAssetManager* assets = AssetManager()) assets->SkipEntry(serial);
    } else if (ActionList* list = entry->actionList.Get()) {
      list->Skip(entry->startIndex);
    }
  }
}

void ActionListManager::SwitchBackToQueuePlayer() {
  const SettingsManager* settings = KickStarter::settingsManager();
  Player* current = KickStarter::player();
  // With a recorded ID, the player is swapped unless already the current one; an ID the settings
  // do not know changes nothing. With no player recorded, a current one is replaced by none,
  // passed as ID -1.
  if (!noPlayerOnStartQueue && playerIDOnStartQueue >= 0) {
    if (current && current->ID == playerIDOnStartQueue) return;
    const PlayerPrefab* prefab = settings ? settings->GetPlayer(playerIDOnStartQueue) : nullptr;
    if (prefab)
      KickStarter::ResetPlayer(prefab->playerObject, playerIDOnStartQueue, true,
                               Platform::Quaternion::Identity());
  } else if (noPlayerOnStartQueue && current) {
    KickStarter::ResetPlayer(std::string(), -1, true, Platform::Quaternion::Identity());
  }
}

// --- Game state and skip data -----------------------------------------------------------------------------

void ActionListManager::SetCorrectGameState() {
  StateHandler* handler = KickStarter::stateHandler();
  if (!handler) {
    PXDebug::LogWarning("Could not set correct GameState!");
    return;
  }
  // The order sets the precedence: a blocking list wins over a pause menu, a pause menu over a
  // conversation, and normal play is what remains.
  if (IsGameplayBlocked()) {
    // The backup is taken only on the way into a cutscene. A second list starting while the state
    // is already Cutscene must not overwrite the values a skip goes back to.
    if (handler->GetGameState() != GameState::Cutscene) BeginSkippableData();
    handler->SetGameState(GameState::Cutscene);
    if (IsGameplayBlockedAndUnfrozen()) {
      PlayerInput* input = KickStarter::playerInput();
      if (SceneSettings* scene = KickStarter::sceneSettings())
        scene->UnpauseGame(input ? input->timeScale : 1.f);
    }
    return;
  }
  if (PauseMenusOn()) {
    handler->SetGameState(GameState::Paused);
    if (SceneSettings* scene = KickStarter::sceneSettings()) scene->PauseGame();
    return;
  }
  PlayerInput* input = KickStarter::playerInput();
  handler->SetGameState(input && input->IsInConversation(false) ? GameState::DialogOptions
                                                                : GameState::Normal);
}

void ActionListManager::BeginSkippableData() {
  // The values the variables had when the cutscene began, for a skip to start from. The skip queue is left
  // alone: the list that just started may be its first entry.
  ignoreNextConversationSkip = false;
  GlobalVariables::BackupAll();
  if (LocalVariables* local = KickStarter::localVariables()) local->BackupAllValues();
}

void ActionListManager::SetCorrectGameStateEnd() {
  StateHandler* handler = KickStarter::stateHandler();
  if (!handler) {
    PXDebug::LogWarning("Could not set correct GameState!");
    // Finished entries are dropped even when there is no state handler, or they would pile up in
    // the registers.
    PurgeLists();
    return;
  }
  // The last unpaused state returns when no pause menu is on, or when a running list may run
  // through the pause. Otherwise the game stays paused.
  if (!PauseMenusOn() || IsGameplayBlockedAndUnfrozen()) {
    handler->RestoreLastNonPausedState();
  } else if (MainCamera* camera = KickStarter::mainCamera()) {
    camera->PauseGame(true);
  }
  if (handler->GetGameState() != GameState::Cutscene) ResetSkipVars(false);
  // Purging comes last because it can trigger an autosave, which should see the settled game state
  // and skip data.
  PurgeLists();
}

void ActionListManager::PurgeLists() {
  bool autosave = false;
  bool checkedFirst = false;
  std::erase_if(activeLists, [&](const ActiveList& entry) {
    if (entry.IsNecessary()) return false;
    if (const ActionList* list = entry.actionList.Get(); list && !checkedFirst) {
      // The first purged entry whose list still exists decides about the autosave; later ones are
      // not asked. If A without autosaveAfter goes before B with it, none is made. A save already
      // waiting in saveAfterCutscene is not asked for twice.
      checkedFirst = true;
      autosave = !saveAfterCutscene && list->autosaveAfter;
    }
    return true;
  });
  if (ActionListAssetManager* assets = AssetManager()) assets->PurgeLists();
  // The save waits until both registers are purged, since saving from inside the erase could read
  // a half-moved vector.
  if (!autosave) return;
  if (IsGameplayBlocked()) {
    saveAfterCutscene = true;
  } else if (SaveSystem* saves = KickStarter::saveSystem()) {
    saves->SaveAutoSave();
  }
}

void ActionListManager::ResetSkipVars(bool ignoreBlockCheck) {
  // While something still blocks, the backups and queue flags stay, so ending one list of a
  // cutscene does not spoil skipping the rest. After the block, the current values become the new
  // starting point.
  if (!ignoreBlockCheck && IsGameplayBlocked()) return;
  ignoreNextConversationSkip = false;
  AnyEntry(activeLists, [](ActiveList& entry) {
    entry.inSkipQueue = false;
    return false;
  });
  GlobalVariables::BackupAll();
  if (LocalVariables* local = KickStarter::localVariables()) local->BackupAllValues();
}

// --- Ending everything ------------------------------------------------------------------------------------

void ActionListManager::KillAllLists() {
  // Stops every list in both registers but does not purge or set the game state; that is left to
  // the caller or to a later purge.
  for (std::uint64_t serial : SnapshotSerials(activeLists))
    if (ActiveList* entry = FindEntry(serial)) entry->Reset(true);
}

void ActionListManager::KillAllFromScene(const Platform::Scene& scene) {
  std::vector<std::uint64_t> serials;
  for (const ActiveList& entry : activeLists) {
    const ActionList* list = entry.actionList.Get();
    // Only scene entries are gathered, so lists made from assets are not stopped when a scene
    // goes. Scenes are compared by address, as each is one object.
    if (!entry.actionListAsset && list && &list->GetObject().GetScene() == &scene)
      serials.push_back(entry.serial);
  }
  for (std::uint64_t serial : serials)
    if (ActiveList* entry = FindEntry(serial)) entry->Reset(true);
}

void ActionListManager::KillAll() {
  if (ActionListManager* manager = KickStarter::actionListManager()) manager->KillAllLists();
}

// --- Conversations ----------------------------------------------------------------------------------------

void ActionListManager::SetConversationPoint(const Action* conversationAction) {
  if (!conversationAction) return;
  std::vector<std::uint64_t> serials;
  AnyEntry(activeLists, [&](const ActiveList& entry) {
    if (entry.Contains(conversationAction)) serials.push_back(entry.serial);
    return false;
  });
  for (std::uint64_t serial : serials) {
    ActiveList* entry = FindEntry(serial);
    if (!entry) continue;
    // The list will start again at the conversation action itself. If that action is at index 3,
    // startIndex becomes 3, the list is stopped here, and OverrideConversation later calls
    // Interact(3, true).
    entry->startIndex = entry->actionList->IndexOf(conversationAction);
    entry->isConversationOverride = true;
    entry->Reset(true);
  }
}

// The chosen option is not used here: every waiting list restarts at its stored index. True means
// at least one was restarted.
bool ActionListManager::OverrideConversation(int /*optionIndex*/) {
  std::vector<std::uint64_t> serials;
  AnyEntry(activeLists, [&](const ActiveList& entry) {
    if (entry.isConversationOverride) serials.push_back(entry.serial);
    return false;
  });
  bool resumed = false;
  for (std::uint64_t serial : serials) {
    ActiveList* entry = FindEntry(serial);
    if (!entry || !entry->isConversationOverride) continue;
    // Cleared before the restart, so that OnEndConversation does not stop the list as one still
    // waiting.
    entry->isConversationOverride = false;
    // Copied, because the restart registers the list again and may replace this entry.
    const int startIndex = entry->startIndex;
    if (const ActionListAsset* asset = entry->actionListAsset) {
      AdvGame::RunActionListAssetFromIndex(asset, startIndex, true);
      resumed = true;
    } else if (ActionList* list = entry->actionList.Get()) {
      list->Interact(startIndex, true);
      resumed = true;
    }
  }
  return resumed;
}

void ActionListManager::OnEndConversation() {
  // Whatever still carries the flag was not taken up by OverrideConversation, so nothing is left
  // to restart it and it is dropped from both registers.
  KillConversationOverrides(activeLists);
  if (ActionListAssetManager* assets = AssetManager()) KillConversationOverrides(assets->activeLists);
}

// --- Pausing ----------------------------------------------------------------------------------------------

void ActionListManager::AssignResumeIndices(const ActionList* list, const std::vector<int>& indices) {
  if (ActiveList* entry = FindEntryFor(list)) entry->resumeIndices = indices;
}

void ActionListManager::Resume(ActionList* list, bool rerunPausedActions) {
  // A running list is left alone, and one without an entry has no resume data, so it starts from
  // the beginning below.
  if (!list || IsListRunning(list)) return;
  if (const ActiveList* entry = FindEntryFor(list)) {
    // Copies: resuming registers the list again, which replaces its entry.
    const int startIndex = entry->startIndex;
    const std::vector<int> indices = entry->resumeIndices;
    const std::string parameterData = entry->parameterData;
    list->Resume(startIndex, indices, parameterData, rerunPausedActions);
    return;
  }
  list->Interact();
}

// --- Saving -----------------------------------------------------------------------------------------------

std::string ActionListManager::GetSaveData(const SubScene* subScene) {
  // Purged first, so that finished lists do not end up in the save.
  PurgeLists();
  const Platform::Scene* scene = subScene ? &subScene->GetObject().GetScene()
                                          : (GetWorld().ActiveScene() ? GetWorld().ActiveScene() : nullptr);
  std::string text;
  for (std::size_t i = 0; i < activeLists.size(); ++i) {
    // The separator is written even around an entry without text, so the result may hold "A||B";
    // LoadData skips the empty part.
    if (i > 0) text += "|";
    text += activeLists[i].GetSaveData(scene);
  }
  return text;
}

void ActionListManager::LoadData(const std::string& text, const SubScene* subScene) {
  if (text.empty()) return;
  const Platform::Scene* scene = subScene ? &subScene->GetObject().GetScene() : nullptr;
  for (const std::string& part : SaveText::Split(text, "|")) {
    if (part.empty()) continue;
    std::vector<std::string> fields = SaveText::Split(part, ":");
    if (fields.size() < 7) continue;
    const std::string identity = SaveText::Unescape(fields[0]);
    int constantID = 0;
    // The first field tells the two kinds apart: a number is the constant ID of a scene list,
    // anything else the name of an asset. The part is passed on whole, and as it holds no "|" the
    // asset manager reads it as a single entry.
    if (!Platform::ParseInt(identity, constantID)) {
      // An asset's entry is the asset manager's to read.
      if (ActionListAssetManager* assets = AssetManager()) assets->LoadData(part);
      continue;
    }
    ActionList* list = scene ? ConstantID::GetComponentByID<ActionList>(constantID, *scene)
                             : ConstantID::GetComponentByID<ActionList>(constantID);
    // A list that is not found in the scene drops its entry without stopping the rest from
    // loading.
    if (!list) continue;
    ActiveList entry(list, nullptr, false, 0);
    entry.LoadSaveFields(fields);
    // A list may already be registered when the save is read, for instance because it started with
    // the scene; the saved entry takes the place of that one.
    RemoveEntriesFor(activeLists, list);
    activeLists.push_back(std::move(entry));
  }
}

// --- Linked lists ---------------------------------------------------------------------------------------

void ActionListManager::StartLinked(const LinkedStart& start) {
  // If A links to B and B to C, C's call comes while B is still being started: it only queues C
  // and returns, and the outer loop runs C afterwards. The call stack therefore does not grow with
  // the length of the chain.
  linkedStarts_.push_back(start);
  if (startingLinked_) return;  // the outermost start runs it when the current one returns
  startingLinked_ = true;
  int skips = 0;
  while (!linkedStarts_.empty()) {
    // Copied and removed before it runs, because running it can add further starts to the queue.
    LinkedStart next = linkedStarts_.front();
    linkedStarts_.pop_front();
    // Only skips are counted, over the whole outermost call, and ordinary starts in between do not
    // reset the count. The skip numbered kMaxLinkedSkips still runs; the next one ends the loop
    // and discards the waiting starts as well.
    if (next.skip && ++skips > kMaxLinkedSkips) {
      PXDebug::LogWarning("Linked ActionLists skipped more than " + std::to_string(kMaxLinkedSkips) +
                          " times in a row - a loop of linked lists is assumed and the skip ends here.");
      linkedStarts_.clear();
      break;
    }
    RunLinkedStart(next);
  }
  startingLinked_ = false;
}

void ActionListManager::RunLinkedStart(const LinkedStart& start) {
  // The chain's step count is set only while this list is being started and cleared right after,
  // so a list started by other means does not inherit it.
  linkedChainSteps_ = start.chainSteps;
  if (start.asset) {
    if (start.skip)
      AdvGame::SkipActionListAsset(start.asset);
    else
      AdvGame::RunActionListAssetFromIndex(start.asset, 0, start.addToSkipQueue);
  } else if (ActionList* list = start.list.Get()) {
    if (start.skip)
      list->Skip(0);
    else
      list->Interact(0, start.addToSkipQueue);
  }
  linkedChainSteps_.reset();
}

}  // namespace PX
