#pragma once
// "Scene: Switch": changes to another scene, chosen by build number or by name, or only starts loading it
// in the background. The player can be placed in the new scene at the same offset from a marker as from
// this scene's marker of that constant ID, and the last frame of this scene can stay on screen as an
// overlay while the next one opens.

#include <memory>
#include <string>

#include "px/characters/Marker.h"
#include "px/scripting/Action.h"
#include "px/scripting/SceneTarget.h"

namespace PX {

class ActionScene : public Action {
  PX_ACTION(ActionScene, Action)

  // The scene: chooseSceneBy, sceneNumber, sceneNumberParameterID, sceneName, sceneNameParameterID.
  SceneTarget scene;
  bool assignScreenOverlay = false;
  bool onlyPreload = false;
  bool relativePosition = false;
  Ref<Marker> relativeMarker;
  int relativeMarkerID = 0;
  int relativeMarkerParameterID = -1;
  bool forceReload = false;  // open the scene again even when it is the one the game is in

  ActionScene();
  static std::unique_ptr<ActionScene> CreateNew(int sceneNumber);
  static std::unique_ptr<ActionScene> CreateNew(std::string sceneName);

  void AssignValues(Parameters parameters) override;
  float Run() override;
  void Skip() override { ChangeScene(); }

  void CollectDataLinks(ActionDataLinks& links) const override;

  void VisitFields(FieldVisitor& v) override;

 private:
  void ChangeScene() const;

  Ref<Marker> runtimeRelativeMarker_;
};

}  // namespace PX
