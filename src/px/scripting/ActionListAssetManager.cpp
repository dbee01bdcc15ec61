/*
 * Keeps the register of lists made from assets: an instance gets an entry when it starts, and
 * ending, pausing, resuming, saving and skipping then work on that entry. Stopping or starting a
 * list can change the vector, so the walks that do so take the serials first and look each entry
 * up again. Ending goes through ActionListManager::EndList, which also settles the game state;
 * without that manager the entry is just reset and purged here. An entry read from a save has no
 * instance until Resume makes one for it.
 */
#include "px/scripting/ActionListAssetManager.h"

#include <algorithm>

#include "platform/base/NumberText.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/events/EventManager.h"
#include "px/menus/PlayerMenus.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/SaveText.h"
#include "px/speech/Conversation.h"

namespace PX {

namespace {

// When this is true, AddToList registers the list but leaves the game state alone, so the game
// stays paused behind the menu. Without a PlayerMenus object no pause menu counts as on.
bool KeepsGamePaused(const RuntimeActionList& list) {
  PlayerMenus* menus = KickStarter::playerMenus();
  if (!menus || !menus->ArePauseMenusOn()) return false;
  return list.actionListType == ActionListType::RunInBackground ||
         (list.actionListType == ActionListType::PauseGameplay && !list.unfreezePauseMenus);
}

// Serials rather than pointers, because an entry's address is lost as soon as the vector grows or
// is purged.
std::vector<std::uint64_t> SerialsOf(const std::vector<ActiveList>& entries, const ActionListAsset* asset) {
  std::vector<std::uint64_t> serials;
  for (const ActiveList& entry : entries)
    if (entry.IsFor(asset)) serials.push_back(entry.serial);
  return serials;
}

}  // namespace

void ActionListAssetManager::AddToList(RuntimeActionList* list, const ActionListAsset* asset,
                                       bool addToSkipQueue, int startIndex, bool removeMultipleInstances) {
  if (!list || !asset) return;
  if (!asset->canRunMultipleInstances || removeMultipleInstances) {
    // The asset's other instances go, and stop: two instances must never step its shared actions at once.
    // The instance registering again (a list that restarts itself) only loses its old entry.
    std::vector<ActiveList> removed;
    // Copies are taken before the erase, so that Reset and the end event work on entries no longer
    // in the register and cannot disturb a walk over it.
    for (const ActiveList& entry : activeLists)
      if (entry.IsFor(asset) && !entry.IsFor(list)) removed.push_back(entry);
    std::erase_if(activeLists, [asset](const ActiveList& entry) { return entry.IsFor(asset); });
    for (ActiveList& entry : removed) {
      ActionList* old = entry.actionList.Get();
      if (!old || !entry.IsRunning()) continue;
      entry.Reset(false);
      if (EventManager* events = KickStarter::eventManager()) events->Call_OnEndActionList(old, asset, false);
    }
  }
  // Asked after the old entries are gone and before the new one is added, so neither counts as an
  // existing skip queue. If the asset's old entry was the last one queued, a skippable list now
  // opens a new queue even when addToSkipQueue is false.
  ActionListManager* manager = KickStarter::actionListManager();
  const bool queued = manager ? manager->CanAddToSkipQueue(list, addToSkipQueue) : false;
  activeLists.emplace_back(list, asset, queued, startIndex);
  if (KeepsGamePaused(*list)) return;
  if (manager) manager->SetCorrectGameState();
}

bool ActionListAssetManager::IsListRunning(const ActionListAsset* asset) const {
  return CountRunningInstances(asset) > 0;
}

bool ActionListAssetManager::IsListRunning(const RuntimeActionList* list) const {
  const ActiveList* entry = FindEntryFor(list);
  return entry && entry->IsRunning();
}

int ActionListAssetManager::CountRunningInstances(const ActionListAsset* asset) const {
  return static_cast<int>(
      std::count_if(activeLists.begin(), activeLists.end(),
                    [asset](const ActiveList& entry) { return entry.IsFor(asset) && entry.IsRunning(); }));
}

ActiveList* ActionListAssetManager::FindEntryFor(const ActionList* list) {
  for (ActiveList& entry : activeLists)
    if (entry.IsFor(list)) return &entry;
  return nullptr;
}

const ActiveList* ActionListAssetManager::FindEntryFor(const ActionList* list) const {
  return const_cast<ActionListAssetManager*>(this)->FindEntryFor(list);
}

// --- Ending -----------------------------------------------------------------------------------------------

int ActionListAssetManager::EndAssetList(const ActionListAsset* asset, const Action* action,
                                         bool forceEndAll) {
  if (!asset) return 0;
  int ended = 0;
  // Ending an entry may purge the register and start other lists: the entries are looked up again by serial.
  for (std::uint64_t serial : SerialsOf(activeLists, asset)) {
    ActiveList* entry = ActionListManager::FindEntry(serial);
    // The instance that runs the given action is left alone, so a list can end the other instances
    // of its own asset without stopping itself.
    if (!entry || entry->Contains(action)) continue;
    // Read before ending, since the entry may be gone afterwards.
    const bool wasRunning = entry->IsRunning();
    const std::size_t sizeBefore = activeLists.size();
    entry->ClearNecessity();
    if (ActionListManager* manager = KickStarter::actionListManager()) {
      manager->EndList(*entry);
    } else {
      entry->Reset(false);
      PurgeLists();
    }
    // Ending is expected to purge the entry, so a register that has not shrunk is reported.
    if (activeLists.size() >= sizeBefore)
      PXDebug::LogWarning("Ended asset " + asset->name + ", but ActiveList data is retained.");
    // Entries that are not running are ended but not counted. With one paused and two running
    // instances registered in that order, a call without forceEndAll ends the paused one and the
    // first running one, then returns 1.
    if (!wasRunning) continue;
    ++ended;
    if (asset->canRunMultipleInstances && !forceEndAll) break;
  }
  return ended;
}

void ActionListAssetManager::EndAssetList(RuntimeActionList* list) {
  ActiveList* entry = FindEntryFor(list);
  if (!entry) {
    // Not registered (any more): the list still goes.
    list->ResetList();
    if (!list->GetObject().IsPendingDestroy()) list->GetWorld().Destroy(list->GetObject());
    return;
  }
  if (ActionListManager* manager = KickStarter::actionListManager()) {
    manager->EndList(*entry);
  } else {
    entry->Reset(false);
    PurgeLists();
  }
}

// Stops the instances but leaves their entries registered and the game state untouched; a later
// purge or AddToList takes the entries out.
void ActionListAssetManager::DestroyAssetList(const ActionListAsset* asset) {
  for (std::uint64_t serial : SerialsOf(activeLists, asset))
    if (ActiveList* entry = ActionListManager::FindEntry(serial)) entry->Reset(true);
}

// --- Pausing ----------------------------------------------------------------------------------------------

void ActionListAssetManager::AssignResumeIndices(const ActionListAsset* asset,
                                                 const std::vector<int>& indices) {
  // Every instance of the asset gets the same resume points, so they are not told apart here.
  for (ActiveList& entry : activeLists)
    if (entry.IsFor(asset)) entry.resumeIndices = indices;
}

std::vector<RuntimeActionList*> ActionListAssetManager::Pause(const ActionListAsset* asset) {
  std::vector<RuntimeActionList*> paused;
  for (std::uint64_t serial : SerialsOf(activeLists, asset)) {
    ActiveList* entry = ActionListManager::FindEntry(serial);
    if (!entry || !entry->IsRunning()) continue;
    // The cast holds because AddToList and Resume put RuntimeActionList instances into this
    // register, and LoadData puts in no list at all.
    auto* list = static_cast<RuntimeActionList*>(entry->actionList.Get());
    list->Pause();
    // The entry is looked up again because pausing may have changed the register. Its parameter
    // text is what Resume later hands to the fresh instance.
    if ((entry = ActionListManager::FindEntry(serial))) entry->UpdateParameterData();
    paused.push_back(list);
  }
  return paused;
}

void ActionListAssetManager::Resume(const ActionListAsset* asset, bool rerunPausedActions) {
  if (!asset) return;
  if (IsListRunning(asset) && !asset->canRunMultipleInstances) return;
  const std::vector<std::uint64_t> serials = SerialsOf(activeLists, asset);
  if (serials.empty()) {
    PXDebug::LogWarning("No resume data found for '" + asset->name + "' - running from start.");
    AdvGame::RunActionListAsset(asset);
    return;
  }
  for (std::uint64_t serial : serials) {
    ActiveList* entry = ActionListManager::FindEntry(serial);
    if (!entry) continue;
    // A fresh instance, filled but not started, takes the entry over and resumes where it paused.
    RuntimeActionList* list = RuntimeActionList::MakeFor(*asset);
    if (!list) return;
    // Making the instance may have moved the register, so the pointer from before is not reused.
    entry = ActionListManager::FindEntry(serial);
    if (!entry) return;
    // Copied out of the entry, because resuming registers the list again and may replace the entry
    // while these values are still being read.
    const int startIndex = entry->startIndex;
    const std::vector<int> indices = entry->resumeIndices;
    const std::string parameterData = entry->parameterData;
    list->DownloadActions(asset, entry->conversationOnEnd.Get(), startIndex, false, entry->inSkipQueue, true);
    // The entry must point to the new instance before it resumes, so that AddToList takes it for
    // the instance's own entry and does not stop it as another one.
    entry->actionList = list;
    list->Resume(startIndex, indices, parameterData, rerunPausedActions);
    if (!asset->canRunMultipleInstances) return;
  }
}

// --- Saving -----------------------------------------------------------------------------------------------

std::string ActionListAssetManager::GetSaveData() {
  PurgeLists();
  std::string text;
  for (std::size_t i = 0; i < activeLists.size(); ++i) {
    std::string entry = activeLists[i].GetSaveData(nullptr);
    // The separator depends on the position, not on what follows, so a last entry without text
    // leaves "A|". LoadData skips the empty part.
    if (entry.empty()) continue;
    text += entry;
    if (i + 1 < activeLists.size()) text += "|";
  }
  return text;
}

void ActionListAssetManager::LoadData(const std::string& text) {
  for (const std::string& part : SaveText::Split(text, "|")) {
    if (part.empty()) continue;
    std::vector<std::string> fields = SaveText::Split(part, ":");
    if (fields.size() < 7) continue;
    const std::string name = SaveText::Unescape(fields[0]);
    // Loading the asset here means an entry is made just for a file that still reads; others are
    // logged and passed over.
    const ActionListAsset* asset = ActionListAsset::Load(ActionListAsset::PathOf(name));
    if (!asset) {
      PXDebug::LogWarning("Cannot find the ActionList asset '" + name + "' to resume.");
      continue;
    }
    // The entry starts without an instance and outside the skip queue, and is added to those
    // already registered.
    ActiveList entry(nullptr, asset, false, 0);
    entry.LoadSaveFields(fields);
    activeLists.push_back(std::move(entry));
  }
}

void ActionListAssetManager::PurgeLists() {
  std::erase_if(activeLists, [](const ActiveList& entry) { return !entry.IsNecessary(); });
}

// --- Skipping ---------------------------------------------------------------------------------------------

void ActionListAssetManager::SkipEntry(std::uint64_t serial) {
  ActiveList* entry = ActionListManager::FindEntry(serial);
  if (!entry || !entry->actionListAsset) return;
  // Everything needed is copied first, since the steps below stop the asset's instances and
  // replace the entry.
  const ActionListAsset* asset = entry->actionListAsset;
  const bool inSkipQueue = entry->inSkipQueue;
  const int startIndex = entry->startIndex;
  Conversation* conversation = entry->conversationOnEnd.Get();
  DestroyAssetList(asset);
  // The fast-forwarded run replaces the entry and keeps its place in the skip queue.
  RuntimeActionList* fresh = AdvGame::SkipActionListAsset(asset, startIndex, conversation);
  if (ActiveList* replacement = FindEntryFor(fresh)) replacement->inSkipQueue = inSkipQueue;
}

}  // namespace PX
