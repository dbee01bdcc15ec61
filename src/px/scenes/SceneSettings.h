#pragma once
// The scene's own settings: its start and variable-change scripts, and how it pauses.

#include <string>

#include "px/characters/NavigationEnums.h"
#include "px/characters/NavigationMesh.h"
#include "px/core/Framework.h"
#include "px/scripting/ActionListSource.h"

namespace PX {

class ActionList;
class ActionListAsset;

class SceneSettings : public Component {
  PX_TYPE(SceneSettings, Component)

  ActionListSource actionListSource = ActionListSource::InScene;
  // Run when the scene starts (unless a save is being loaded into it).
  Ref<ActionList> cutsceneOnStart;
  AssetRef<ActionListAsset> actionListAssetOnStart;
  // Run when a variable changes.
  Ref<ActionList> cutsceneOnVarChange;
  AssetRef<ActionListAsset> actionListAssetOnVarChange;
  // Navigation: the method, the engine class when it is Custom, and the walkable area in use.
  PX_NavigationMethod navigationMethod = PX_NavigationMethod::PolygonCollider;
  std::string customNavigationClass;
  Ref<NavigationMesh> navMesh;
  // The scene's own factor for walking up and down the screen, instead of the settings'.
  bool overrideVerticalReductionFactor = false;
  float verticalReductionFactor = 0.7f;

  // Scene start-up, called by the scene's start-up driver.
  // Scene start-up, called by the scene's start-up driver: the walkable area in use is turned on.
  virtual void OnAwake();
  // Called when the scene's objects start: the game-start list, then the scene's own start script.
  virtual void OnStart();
  // Runs the game-start list (first scene of the run only) and then the scene's start script.
  void PlayStartCutscene();

  // Stops game time.
  virtual void PauseGame();
  // Lets game time run again at newScale.
  virtual void UnpauseGame(float newScale);

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
