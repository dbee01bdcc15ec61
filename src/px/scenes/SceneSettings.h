#pragma once
// The scene's own settings: its start and variable-change scripts, and how it pauses.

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

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}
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
