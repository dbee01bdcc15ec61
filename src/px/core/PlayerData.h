#pragma once
// The save record of one player character. Each owner fills its own fields while saving and applies them
// while loading; the save system writes the record with its keys in the order declared here, one record
// per player. Owners add their fields at their places in this order:
//
//   playerID; currentScene, previousScene, currentSceneName, previousSceneName, openSubScenes;
//   playerLocX/Y/Z, playerRotY, playerWalkSpeed, playerRunSpeed; playerIdleAnim, playerWalkAnim,
//   playerTalkAnim, playerRunAnim; playerWalkSound, playerRunSound, playerPortraitGraphic;
//   playerSpeechLabel, playerDisplayLineID; playerTargetNode, playerPrevNode, playerPathData,
//   playerIsRunning, playerLockedPath, playerActivePath, playerPathAffectY, lastPlayerTargetNode,
//   lastPlayerPrevNode, lastPlayerActivePath; playerUpLock, playerDownLock, playerLeftlock,
//   playerRightLock, playerRunLock, playerFreeAimLock; playerIgnoreGravity, playerLockDirection,
//   playerSpriteDirection, playerLockScale, playerSpriteScale, playerLockSorting, playerSortingOrder,
//   playerSortingLayer; inventoryData; inCustomCharState, playerLockHotspotHeadTurning, isHeadTurning,
//   headTargetID, headTargetX/Y/Z; gameCamera, lastNavCamera, lastNavCamera2, mainCameraLocX/Y/Z,
//   mainCameraRotX/Y/Z, isSplitScreen, isTopLeftSplit, splitIsVertical, splitCameraID, splitAmountMain,
//   splitAmountOther, shakeIntensity, shakeDuration, shakeEffect, overlayRectX/Y/Width/Height;
//   followSortingMap, customSortingMapID; activeDocumentID, collectedDocumentData,
//   lastOpenDocumentPagesData, playerObjectivesData; playerScriptData.

#include <string>

#include "px/core/Framework.h"

namespace PX {

struct PlayerData {
  // The player's ID: a template's number (0 and up), or below -1 for a player placed in a scene by hand.
  int playerID = 0;

  // Direction locks (player input): a locked direction ignores its key or axis in direct movement.
  bool playerUpLock = false;
  bool playerDownLock = false;
  bool playerLeftlock = false;
  bool playerRightLock = false;
  // Run lock, a PlayerMoveLock: Free 0, AlwaysWalk 1, AlwaysRun 2.
  int playerRunLock = 0;
  bool playerFreeAimLock = false;

  // The player's carried items while another player is in control: "id:count|id:count" (InventoryText).
  std::string inventoryData;

  void VisitFields(FieldVisitor& v) {
    PX_FIELDS(v, playerID, playerUpLock, playerDownLock, playerLeftlock, playerRightLock, playerRunLock,
              playerFreeAimLock);
    PX_FIELDS(v, inventoryData);
  }
};

}  // namespace PX
