/*
 * Answers questions about the configured players and the arrival distance, and connects the
 * settings to their data. VisitFields presents the fields to a visitor, and FieldsRead then works
 * on the values that were read: it checks three sizes against their defaults and publishes the
 * labels of the active inputs. The player lookups share one rule for the default player and search
 * the list from the front.
 */
#include "px/core/SettingsManager.h"

#include <algorithm>
#include <cmath>

#include "px/core/LowestFreeID.h"
#include "px/core/NonNegativeField.h"
#include "px/core/RecordKinds.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

namespace {
// When several players are marked default, the first in the list wins. The result points into the
// vector, so it must not be kept across a change to the list.
const PlayerPrefab* DefaultPrefab(const std::vector<PlayerPrefab>& players) {
  for (const auto& p : players)
    if (p.isDefault) return &p;
  return players.empty() ? nullptr : &players.front();
}
}  // namespace

std::string SettingsManager::GetDefaultPlayer(bool showError) const {
  const PlayerPrefab* prefab = DefaultPrefab(players);
  // Only the chosen default is looked at: if its template name is empty, the result is empty even
  // when other players have one.
  if (prefab && !prefab->playerObject.empty()) return prefab->playerObject;
  if (showError) PXDebug::LogWarning("Default Player not found - one can be set in the Settings Manager.");
  return {};
}

int SettingsManager::GetDefaultPlayerID() const {
  const PlayerPrefab* prefab = DefaultPrefab(players);
  // An empty list gives 0, which is also an ID a player can have.
  return prefab ? prefab->ID : 0;
}

const PlayerPrefab* SettingsManager::GetPlayer(int ID) const {
  // If two players share an ID, the earlier one is returned and the later one cannot be reached
  // this way.
  for (const auto& p : players)
    if (p.ID == ID) return &p;
  return nullptr;
}

int SettingsManager::GetEmptyPlayerID() const {
  std::vector<int> used;
  used.reserve(players.size());
  for (const auto& p : players) used.push_back(p.ID);
  return LowestFreeID(used);
}

void SettingsManager::FieldsRead(std::vector<Platform::ReadProblem>& problems) {
  Super::FieldsRead(problems);
  // A fresh record supplies the fallback values, so they are written once, as member initialisers
  // in the header: 0.04 for the icon size, 4 for the proximity factor and 3 for the line width.
  const SettingsManager defaults;
  KeepNonNegative(hotspotIconSize, defaults.hotspotIconSize, "/hotspotIconSize", problems);
  KeepNonNegative(highlightProximityFactor, defaults.highlightProximityFactor, "/highlightProximityFactor",
                  problems);
  KeepNonNegative(dragLineWidth, defaults.dragLineWidth, "/dragLineWidth", problems);
  RecordKinds::Publish(RecordKinds::kActiveInput, activeInputs, &ActiveInput::ID, &ActiveInput::label);
}

void SettingsManager::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, players, playerSwitching, shareInventory, movementMethod, interactionMethod,
            allowGameplayDuringConversations, hideUnhandledHotspots, hotspotIconDisplay, hotspotDrawing,
            hotspotDetection, placeDistantHotspotsOnSeparateLayer, scaleHighlightWithMouseProximity,
            inputMethod, useFPCamDuringConversations, hotspotLayer, deactivatedLayer, useLoadingScreen,
            loadingSceneIs, loadingScene, loadingSceneName, cacheCameraMain, actionListOnStart,
            blackOutWhenSkipping, printActionCommentsInConsole, showDebugLogs, showActiveActionLists);
  PX_FIELDS(v, distantHotspotLayer, selectInteractions, allowInventoryInteractionsDuringConversations,
            hotspotIcon, hotspotIconTexture, hotspotIconSize, occludeIcons, hotspotRaycastLength,
            hideIconUnderInteractionMenu, highlightProximityFactor);
  PX_FIELDS(v, inventoryInteractions, canReorderItems, cycleInventoryCursors, autoCycleWhenInteract,
            inventoryDragDrop, inventoryDropLook, inventoryDisableUnhandled, inventoryDisableDefined,
            reverseInventoryCombinations, selectInvWithUnhandled);
  // The two cursor icon IDs go through RecordID instead of PX_FIELDS, because a designer may give
  // the icon's label in place of its number.
  v.RecordID("selectInvWithIconID", selectInvWithIconID, RecordKinds::kCursorIcon);
  PX_FIELDS(v, giveInvWithUnhandled);
  v.RecordID("giveInvWithIconID", giveInvWithIconID, RecordKinds::kCursorIcon);
  PX_FIELDS(v, inventoryPulseSpeed);
  PX_FIELDS(v, destinationAccuracy, experimentalAccuracy, verticalReductionFactor,
            rotationsAffectedByVerticalReduction, pathfindUpdateFrequency, doubleClickMovement,
            walkableClickRange, navMeshSearchDirection, ignoreOffScreenNavMesh, navMeshRaycastLength,
            navMeshLayer, clickPrefab, clickMarkerPosition, canMoveWhenActive, inventoryDisableLeft);
  PX_FIELDS(v, defaultLanguage, defaultVoiceLanguage, defaultShowSubtitles, defaultSfxVolume,
            defaultMusicVolume, defaultSpeechVolume);
  PX_FIELDS(v, defaultMouseClicks, touchUpWhenPaused, dragDropThreshold, dragWalkThreshold, dragRunThreshold,
            freeAimTouchSpeed, scaleCursorSpeedWithScreen, lockCursorOnStart, assumeInputsDefined,
            runConversationsWithKeys, activeInputs);
  PX_FIELDS(v, offsetTouchCursor, firstPersonTouchScreen, allowDefaultInventoryInteractions);
  PX_FIELDS(v, drawDragLine, dragLineWidth, dragLineColor);
  PX_FIELDS(v, cameraPerspective, hotspotsInVicinity, seeInteractions, cancelInteractions,
            whenReselectHotspot, doubleTapHotspots, playerFacesHotspots, onlyFaceHotspotOnSelect,
            onlyInteractWhenCursorUnlocked, uiClicksAlwaysBlock, allowDefaultinteractions,
            autoDisableUnhandledHotspots);
}

float SettingsManager::GetDestinationThreshold(float offset) const {
  // The finite check has to precede the clamp, since std::clamp hands NaN back unchanged. An
  // infinite accuracy also becomes 0.8 rather than being clamped to 0 or 1.
  const float accuracy =
      std::clamp(std::isfinite(destinationAccuracy) ? destinationAccuracy : 0.8f, 0.f, 1.f);
  // With the defaults this is 0.1 + 1 - 0.8 = 0.3. Full accuracy leaves just the offset, 0.1, and
  // an accuracy of 0 gives 1.1.
  return offset + 1.f - accuracy;
}

}  // namespace PX
