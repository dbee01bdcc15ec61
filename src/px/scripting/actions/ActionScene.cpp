#include "px/scripting/actions/ActionScene.h"

#include "px/camera/MainCamera.h"
#include "px/core/KickStarter.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneInfo.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

ActionScene::ActionScene() {
  DescribeKind("ActionScene");
}

std::unique_ptr<ActionScene> ActionScene::CreateNew(int sceneNumber) {
  auto action = std::make_unique<ActionScene>();
  action->scene = SceneTarget::Of(sceneNumber);
  return action;
}

std::unique_ptr<ActionScene> ActionScene::CreateNew(std::string sceneName) {
  auto action = std::make_unique<ActionScene>();
  action->scene = SceneTarget::Of(std::move(sceneName));
  return action;
}

void ActionScene::AssignValues(Parameters parameters) {
  scene.AssignValues(*this, parameters);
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
  const SceneInfo next = scene.Chosen();
  // A scene to be chosen by name that has none is no choice: the number is not a fallback for it.
  if (!next.IsValid() || (scene.chooseSceneBy == ChooseSceneBy::Name && next.name.empty())) return;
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
  scene.CollectDataLinks(links, "the scene to switch to");
}

void ActionScene::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  scene.VisitFields(v);
  PX_FIELDS(v, assignScreenOverlay, onlyPreload, relativePosition, relativeMarker, relativeMarkerID,
            relativeMarkerParameterID, forceReload);
}

}  // namespace PX
