#pragma once
// The register of the lists made from action-list assets. It lives on the persistent engine object, so
// its entries (and the instances that survive scene changes) outlast the scene they started in. The game
// state rules for these lists are the ActionListManager's.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/scripting/ActiveList.h"

namespace PX {

class Action;
class ActionListAsset;
class RuntimeActionList;

class ActionListAssetManager : public Component {
  PX_TYPE(ActionListAssetManager, Component)

  std::vector<ActiveList> activeLists;

  // Registers a starting instance. Unless the asset runs several instances at once (or the instance
  // skips, removeMultipleInstances), the asset's other entries are removed first and their instances
  // stopped and destroyed, so an asset never runs twice on its shared actions.
  void AddToList(RuntimeActionList* list, const ActionListAsset* asset, bool addToSkipQueue, int startIndex,
                 bool removeMultipleInstances);
  bool IsListRunning(const ActionListAsset* asset) const;
  bool IsListRunning(const RuntimeActionList* list) const;
  int CountRunningInstances(const ActionListAsset* asset) const;

  // Ends the asset's instances (other than the one running `action`): one of a multi-instance asset unless
  // forceEndAll. Returns how many were ended.
  int EndAssetList(const ActionListAsset* asset, const Action* action = nullptr, bool forceEndAll = false);
  void EndAssetList(RuntimeActionList* list);
  void DestroyAssetList(const ActionListAsset* asset);

  // --- Pausing ---
  void AssignResumeIndices(const ActionListAsset* asset, const std::vector<int>& indices);
  // Pauses every running instance and keeps their parameter texts; returns the paused instances.
  std::vector<RuntimeActionList*> Pause(const ActionListAsset* asset);
  void Resume(const ActionListAsset* asset, bool rerunPausedActions);

  // --- Saving: the resumable entries (encoding A of save texts) ---
  std::string GetSaveData();
  void LoadData(const std::string& text);

  void PurgeLists();
  // The skipping side of an entry (see ActionListManager::EndCutscene).
  void SkipEntry(std::uint64_t serial);

  ActiveList* FindEntryFor(const ActionList* list);
  const ActiveList* FindEntryFor(const ActionList* list) const;

  void Created() override { activeLists.clear(); }
  void Destroyed() override { activeLists.clear(); }
};

}  // namespace PX
