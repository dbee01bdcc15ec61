#pragma once
// Saves to and loads from numbered slots. A placeholder: its calls do nothing yet.

#include "px/core/Framework.h"

namespace PX {

class Player;

class SaveSystem : public Component {
  PX_TYPE(SaveSystem, Component)

  // Saves into the autosave slot (ID 0) with a fresh default label.
  virtual void SaveAutoSave() {}
  // Loads the autosave slot (ID 0) when it exists.
  virtual void LoadAutoSave() {}
  // Forgets the save data held for the run (the other players' records among them): a new game.
  virtual void ClearAllData() {}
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
