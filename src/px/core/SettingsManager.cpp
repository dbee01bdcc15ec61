#include "px/core/SettingsManager.h"

#include <algorithm>

#include "px/scripting/ActionListAsset.h"

namespace PX {

namespace {
const PlayerPrefab* DefaultPrefab(const std::vector<PlayerPrefab>& players) {
  for (const auto& p : players)
    if (p.isDefault) return &p;
  return players.empty() ? nullptr : &players.front();
}
}  // namespace

std::string SettingsManager::GetDefaultPlayer(bool showError) const {
  const PlayerPrefab* prefab = DefaultPrefab(players);
  if (prefab && !prefab->playerObject.empty()) return prefab->playerObject;
  if (showError) PXDebug::LogWarning("Default Player not found - one can be set in the Settings Manager.");
  return {};
}

int SettingsManager::GetDefaultPlayerID() const {
  const PlayerPrefab* prefab = DefaultPrefab(players);
  return prefab ? prefab->ID : 0;
}

const PlayerPrefab* SettingsManager::GetPlayer(int ID) const {
  for (const auto& p : players)
    if (p.ID == ID) return &p;
  return nullptr;
}

int SettingsManager::GetEmptyPlayerID() const {
  std::vector<int> used;
  for (const auto& p : players)
    if (p.ID >= 0) used.push_back(p.ID);
  std::sort(used.begin(), used.end());
  int candidate = 0;
  for (int id : used) {
    if (id == candidate)
      ++candidate;
    else if (id > candidate)
      break;
  }
  return candidate;
}

void SettingsManager::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, players, playerSwitching, shareInventory, movementMethod, interactionMethod,
            allowGameplayDuringConversations, hideUnhandledHotspots, hotspotIconDisplay, hotspotDrawing,
            hotspotDetection, placeDistantHotspotsOnSeparateLayer, scaleHighlightWithMouseProximity,
            inputMethod, useFPCamDuringConversations, hotspotLayer, deactivatedLayer, useLoadingScreen,
            loadingSceneIs, loadingScene, loadingSceneName, cacheCameraMain, actionListOnStart,
            blackOutWhenSkipping, printActionCommentsInConsole, showDebugLogs, showActiveActionLists);
}

}  // namespace PX
