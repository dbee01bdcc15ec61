#include "px/scripting/actions/ActionScene.h"

#include "px/camera/MainCamera.h"
#include "px/core/KickStarter.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneInfo.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

ActionScene::ActionScene() {
  DescribeKind("ActionScene");
}

std::unique_ptr<ActionScene> ActionScene::CreateNew(int sceneNumber) {
  auto action = std::make_unique<ActionScene>();
  action->chooseSceneBy = ChooseSceneBy::Number;
  action->sceneNumber = sceneNumber;
  return action;
}

std::unique_ptr<ActionScene> ActionScene::CreateNew(std::string sceneName) {
  auto action = std::make_unique<ActionScene>();
  action->chooseSceneBy = ChooseSceneBy::Name;
  action->sceneName = std::move(sceneName);
  return action;
}

void ActionScene::AssignValues(Parameters parameters) {
  runtimeSceneNumber_ = sceneNumber;
  if (CheckParameterType(parameters, sceneNumberParameterID, {ParameterType::Integer}, "sceneNumber"))
    runtimeSceneNumber_ = ParameterBinding::AssignInteger(parameters, sceneNumberParameterID, sceneNumber);
  runtimeSceneName_ = sceneName;
  if (CheckParameterType(parameters, sceneNameParameterID, {ParameterType::String}, "sceneName"))
    runtimeSceneName_ = ParameterBinding::AssignString(parameters, sceneNameParameterID, sceneName);
  runtimeRelativeMarker_ = relativeMarker;
  if (CheckParameterType(parameters, relativeMarkerParameterID, {ParameterType::SceneObject},
                         "relativeMarker"))
    runtimeRelativeMarker_ = ParameterBinding::AssignFile<Marker>(parameters, relativeMarkerParameterID,
                                                                  relativeMarkerID, relativeMarker.Get());
}

float ActionScene::Run() {
  // With an overlay the frame on screen is kept first, and the scene changes on the next call, a frame
  // later, once the overlay shows it.
  if (assignScreenOverlay && !onlyPreload && !isRunning) {
    isRunning = true;
    if (MainCamera* camera = KickStarter::mainCamera()) camera->ExitSceneWithOverlay();
    return defaultPauseTime;
  }
  isRunning = false;
  ChangeScene();
  return 0.f;
}

void ActionScene::ChangeScene() const {
  if (chooseSceneBy == ChooseSceneBy::Number && runtimeSceneNumber_ < 0) return;
  const std::string name = AdvGame::ConvertTokens(runtimeSceneName_);
  // A scene to be chosen by name that has none is no choice: the number is not a fallback for it.
  if (chooseSceneBy == ChooseSceneBy::Name && name.empty()) return;
  const SceneInfo next(chooseSceneBy, name, runtimeSceneNumber_);
  if (next.IsNull()) return;
  SceneChanger* changer = KickStarter::sceneChanger();
  if (!changer) {
    LogWarning("Cannot change scene - no SceneChanger found.");
    return;
  }
  if (onlyPreload) {
    changer->PreloadScene(next);
    return;
  }
  if (relativePosition && runtimeRelativeMarker_)
    changer->SetRelativePosition(runtimeRelativeMarker_->GetObject());
  changer->ChangeScene(next, /*saveRoomData=*/true, forceReload);
}

// The scene chosen, unless a parameter chooses it while running.
void ActionScene::CollectDataLinks(ActionDataLinks& links) const {
  const int boundParameter =
      chooseSceneBy == ChooseSceneBy::Number ? sceneNumberParameterID : sceneNameParameterID;
  if (boundParameter < 0) links.Scene(chooseSceneBy, sceneName, sceneNumber, "the scene to switch to");
}

void ActionScene::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, chooseSceneBy, sceneNumber, sceneNumberParameterID, sceneName, sceneNameParameterID,
            assignScreenOverlay, onlyPreload, relativePosition, relativeMarker, relativeMarkerID,
            relativeMarkerParameterID, forceReload);
}

}  // namespace PX
