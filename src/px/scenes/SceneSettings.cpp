/*
 * Starts a scene's opening script and sets the engine's time scale for pausing. OnStart decides
 * whether the scene may begin by itself and hands over to PlayStartCutscene(), which runs the
 * global start, then the start event, then the scene's own list or asset. OnAwake switches on the
 * navigation mesh, if one is set.
 */
#include "px/scenes/SceneSettings.h"

#include "px/characters/NavigationMesh.h"

#include "platform/app/Engine.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/persistence/SaveSystem.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/AdvGame.h"

namespace PX {

namespace {
void SetEngineTimeScale(float scale) {
  if (Platform::Engine* engine = Resources::ActiveEngine()) engine->GetClock().SetTimeScale(scale);
}
}  // namespace

void SceneSettings::OnStart() {
  // Nothing is started without a settings manager or in the loading scene.
  if (!KickStarter::settingsManager() || KickStarter::IsInLoadingScene()) return;
  // A save being loaded brings its own scene state and runs the scene's on-load script instead.
  SaveSystem* saves = KickStarter::saveSystem();
  if (saves && saves->IsLoadingGame()) return;
  PlayStartCutscene();
}

void SceneSettings::PlayStartCutscene() {
  StateHandler* handler = KickStarter::stateHandler();
  // Runs ahead of the scene's own script, and also when the scene has none.
  if (handler) handler->PlayGlobalOnStart();
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnStartScene();
  if (actionListSource == ActionListSource::AssetFile) {
    const ActionListAsset* asset = ActionListAsset::Resolve(actionListAssetOnStart);
    if (!asset) return;
    // Set before the list runs, so that a state set by the list is not overwritten. With no asset,
    // the state is left alone.
    if (handler) handler->SetGameState(GameState::Normal);
    AdvGame::RunActionListAsset(asset);
    return;
  }
  ActionList* list = cutsceneOnStart.Get();
  if (!list) return;
  if (handler) handler->SetGameState(GameState::Normal);
  list->Interact();
}

// A scale of 0 stops scaled time only; routines that read unscaled time go on.
void SceneSettings::PauseGame() {
  // Sounds that do not play through a pause are paused a frame later, once the engine has audio.
  SetEngineTimeScale(0.0f);
}

// The scale from before the pause is not remembered here, so the caller passes the one to resume
// with.
void SceneSettings::UnpauseGame(float newScale) {
  SetEngineTimeScale(newScale);
}

void SceneSettings::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, actionListSource, cutsceneOnStart, actionListAssetOnStart, cutsceneOnVarChange,
            actionListAssetOnVarChange);
  PX_FIELDS(v, navigationMethod, customNavigationClass, navMesh, overrideVerticalReductionFactor,
            verticalReductionFactor);
}

void SceneSettings::OnAwake() {
  if (NavigationMesh* mesh = navMesh.Get()) mesh->TurnOn();
}

}  // namespace PX
