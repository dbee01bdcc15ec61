#pragma once
// Saves to and loads from numbered slots. A placeholder: its calls do nothing yet.

#include <string>
#include <vector>

#include "px/core/Framework.h"
#include "px/core/PlayerData.h"

namespace PX {

class Player;

class SaveSystem : public Component {
  PX_TYPE(SaveSystem, Component)

  // Saves into the autosave slot (ID 0) with a fresh default label.
  virtual void SaveAutoSave() {}
  // Loads the autosave slot (ID 0) when it exists.
  virtual void LoadAutoSave() {}
  // Forgets the save data held for the run (the other players' records among them): a new game.
  virtual void ClearAllData() { playerRecords.clear(); }
  // True while a load only switches the player (the save system fills this in).
  virtual bool IsJustSwitchingPlayer() const { return false; }
  // True while a save is being loaded (scene start-up then leaves the scene's own start to the load).
  virtual bool IsLoadingGame() const { return false; }
  // True while the screenshot for a save is being taken (hotspot icons stay out of it).
  virtual bool IsTakingSaveScreenshot() const { return false; }
  virtual bool DoesPlayerDataExist(int playerID, bool checkSaveFile) const {
    (void)playerID;
    (void)checkSaveFile;
    return false;
  }
  // The records of the players not in control (their inventories among them), one per player ID.
  std::vector<PlayerData> playerRecords;

  // Another player's stored inventory text ("id:count|..."); null when that player has no stored record.
  // With createIfMissing a record is made first, for that player ID, and kept.
  virtual std::string* PlayerInventoryData(int playerID, bool createIfMissing);
  PlayerData* GetPlayerRecord(int playerID);
  virtual void AssignPlayerAllData(Player& player) { (void)player; }
  virtual void AssignPlayerAnimData(Player& player) { (void)player; }
  virtual void AssignPlayerData(int playerID, bool doInventory, bool doCamera, bool snapCamera) {
    (void)playerID;
    (void)doInventory;
    (void)doCamera;
    (void)snapCamera;
  }
};

}  // namespace PX
