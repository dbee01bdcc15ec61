#pragma once
// "Engine: End game":
//   QuitGame      the engine quits after this frame;
//   LoadAutosave  the save system loads the autosave (slot 0) - no effect yet, and it says so, while the
//                 save system is a placeholder;
//   ResetScene    the current scene starts afresh (forgetting its stored state has no effect yet: the
//                 level store is a placeholder, and the action says so);
//   RestartGame   a new game: a new default player, no save or scene data, the inventory, documents and
//                 variables as at the start, the menus rebuilt (with resetMenus), OnRestartGame raised,
//                 and the game-start list armed to run again in the scene chosen here.
// The last two first deselect the inventory item, give crafting ingredients back and destroy the player,
// and change scene without storing the scene left.

#include <memory>
#include <string>

#include "px/scripting/Action.h"
#include "px/scripting/EndGameType.h"
#include "px/scripting/SceneTarget.h"

namespace PX {

class ActionEndGame : public Action {
  PX_ACTION(ActionEndGame, Action)

  EndGameType endGameType = EndGameType::QuitGame;
  // The scene a restarted game begins in: chooseSceneBy, sceneNumber, sceneNumberParameterID, sceneName,
  // sceneNameParameterID.
  SceneTarget scene;
  bool resetMenus = false;

  ActionEndGame();
  static std::unique_ptr<ActionEndGame> CreateNew_QuitGame();
  static std::unique_ptr<ActionEndGame> CreateNew_LoadAutosave();
  static std::unique_ptr<ActionEndGame> CreateNew_ResetScene();
  static std::unique_ptr<ActionEndGame> CreateNew_RestartGame(int newSceneNumber, bool rebuildMenus = false);
  static std::unique_ptr<ActionEndGame> CreateNew_RestartGame(const std::string& newSceneName,
                                                              bool rebuildMenus = false);

  void AssignValues(Parameters parameters) override;
  float Run() override;

  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  static void QuitGame();
  void LoadAutosave() const;
  static void ClearPlayer();
  void ResetScene() const;
  void WarnLevelStoreHasNoEffect() const;
  void RestartGame() const;
};

}  // namespace PX
