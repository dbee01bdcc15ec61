/*
 * Starts a scene in two passes: Created wakes the registry and the components in a fixed order,
 * and Started later makes the OnStart calls. Both passes do this only for the active scene. The
 * components are reached through KickStarter's accessors, and a null one is skipped.
 */
#include "px/core/MultiSceneChecker.h"

#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/PlayerMovement.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerQTE.h"
#include "px/scenes/SceneSettings.h"
#include "px/scenes/SubScene.h"
#include "px/scripting/ActionListManager.h"
#include "px/speech/Dialog.h"

namespace PX {

bool MultiSceneChecker::InActiveScene() const {
  return &GetObject().GetScene() == GetWorld().ActiveScene();
}

void MultiSceneChecker::Created() {
  // 1. A scene opened inside another hands its start-up to a sub-scene.
  if (!InActiveScene()) {
    // The holder is given this object's own scene, not the active one.
    Object& holder = GetWorld().CreateObject("SubScene", &GetObject().GetScene());
    holder.AddComponent<SubScene>()->Initialise(*this);
    return;
  }
  // 2.
  kickStarter_ = GetComponent<KickStarter>();
  // 3.
  auto tagged = GetWorld().FindObjectsWithTag("MainCamera");
  // Camera problems are only logged and start-up goes on, whereas a missing KickStarter ends it
  // below. Only the first tagged object is checked, and its MainCamera may sit on a parent.
  if (tagged.empty()) {
    PXDebug::LogError(
        "No MainCamera found - please click 'Organise room objects' in the Scene Manager to create one.");
  } else if (!tagged.front()->GetComponentInParent<MainCamera>()) {
    PXDebug::LogError("MainCamera has no MainCamera component.");
  }
  // 4.
  KickStarter* kickStarter = kickStarter_.Get();
  if (!kickStarter) {
    PXDebug::LogError("No KickStarter component found in the scene!");
    return;
  }
  // 5. Each missing piece was reported above or by its own accessor's owner: skip it.
  if (MainCamera* camera = KickStarter::mainCamera()) camera->OnAwake(true);
  kickStarter->OnAwake();
  if (PlayerInput* input = KickStarter::playerInput()) input->OnAwake();
  if (PlayerQTE* qte = KickStarter::playerQTE()) qte->OnAwake();
  if (SceneSettings* settings = KickStarter::sceneSettings()) settings->OnAwake();
  if (Dialog* dialog = KickStarter::dialog()) dialog->OnAwake();
  if (NavigationManager* navigation = KickStarter::navigationManager()) navigation->OnAwake();
  if (ActionListManager* lists = KickStarter::actionListManager()) lists->OnAwake();
  // Registration comes last, after the OnAwake calls above have run.
  if (StateHandler* handler = KickStarter::stateHandler()) handler->RegisterWithGameEngine();
}

void MultiSceneChecker::Started() {
  // kickStarter_ is empty when Created handed the scene to a SubScene or found no KickStarter, so
  // OnStart is not called after a skipped wake-up, even if the scene has become active since.
  if (!InActiveScene() || !kickStarter_) return;
  if (SceneSettings* settings = KickStarter::sceneSettings()) settings->OnStart();
  if (PlayerMovement* movement = KickStarter::playerMovement()) movement->OnStart();
  if (MainCamera* camera = KickStarter::mainCamera()) camera->OnStart();
}

}  // namespace PX
