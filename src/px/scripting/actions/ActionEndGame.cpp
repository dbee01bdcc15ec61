/*
 * Ends, reloads, resets or restarts the game, according to endGameType. Run dispatches to one
 * helper per type; a reset and a restart both clear the player first and finish by changing scene
 * without storing the one being left. Each manager is looked up when it is needed, and a step
 * whose manager is absent is skipped while the rest still run.
 */
#include "px/scripting/actions/ActionEndGame.h"

#include "platform/app/Engine.h"
#include "platform/world/World.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "px/objectives/RuntimeDocuments.h"
#include "px/persistence/LevelStorage.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneInfo.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/RuntimeVariables.h"

namespace PX {

namespace {

// A scene left for good (a reset or a restart) is not stored, and opens again even when it is the one
// the game is in.
void ChangeSceneWithoutSaving(const SceneInfo& scene) {
  if (SceneChanger* changer = KickStarter::sceneChanger())
    changer->ChangeScene(scene, /*saveRoomData=*/false, /*forceReload=*/true);
}

}  // namespace

ActionEndGame::ActionEndGame() {
  DescribeKind("ActionEndGame");
}

// Sets no type, because QuitGame is the field's default; changing that default would change what
// this factory makes.
std::unique_ptr<ActionEndGame> ActionEndGame::CreateNew_QuitGame() {
  return std::make_unique<ActionEndGame>();
}

std::unique_ptr<ActionEndGame> ActionEndGame::CreateNew_LoadAutosave() {
  auto action = std::make_unique<ActionEndGame>();
  action->endGameType = EndGameType::LoadAutosave;
  return action;
}

std::unique_ptr<ActionEndGame> ActionEndGame::CreateNew_ResetScene() {
  auto action = std::make_unique<ActionEndGame>();
  action->endGameType = EndGameType::ResetScene;
  return action;
}

std::unique_ptr<ActionEndGame> ActionEndGame::CreateNew_RestartGame(int newSceneNumber, bool rebuildMenus) {
  auto action = std::make_unique<ActionEndGame>();
  action->endGameType = EndGameType::RestartGame;
  action->scene = SceneTarget::Of(newSceneNumber);
  action->resetMenus = rebuildMenus;
  return action;
}

std::unique_ptr<ActionEndGame> ActionEndGame::CreateNew_RestartGame(const std::string& newSceneName,
                                                                    bool rebuildMenus) {
  // The 0 only fills the number until the next line replaces the whole scene target with one
  // chosen by name.
  auto action = CreateNew_RestartGame(0, rebuildMenus);
  action->scene = SceneTarget::Of(newSceneName);
  return action;
}

void ActionEndGame::AssignValues(Parameters parameters) {
  scene.AssignValues(*this, parameters);
}

// Returns 0 in every case, so the list never waits here, even though the quit takes effect only
// after the current frame.
float ActionEndGame::Run() {
  switch (endGameType) {
    case EndGameType::QuitGame:
      QuitGame();
      break;
    case EndGameType::LoadAutosave:
      LoadAutosave();
      break;
    case EndGameType::ResetScene:
      // The player is cleared before the scene is reloaded, while the current world and inventory
      // can still be reached.
      ClearPlayer();
      ResetScene();
      break;
    case EndGameType::RestartGame:
      ClearPlayer();
      RestartGame();
      break;
  }
  return 0.f;
}

// The frame in progress finishes; the engine's loop stops before the next one.
void ActionEndGame::QuitGame() {
  if (Platform::Engine* engine = Resources::ActiveEngine()) engine->RequestQuit();
}

void ActionEndGame::LoadAutosave() const {
  // The save system is still a placeholder: say so rather than do nothing silently.
  NoEffectYet();
  if (SaveSystem* saves = KickStarter::saveSystem()) saves->LoadAutoSave();
}

// Shared by reset and restart. The inventory lets go of its selection and recipes before the
// player object is destroyed.
void ActionEndGame::ClearPlayer() {
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) {
    inventory->SetNull();
    inventory->RemoveRecipes();
  }
  Platform::World* world = Resources::ActiveWorld();
  // Destroyed at once rather than left for later, so the old player is gone before RestartGame
  // creates the new one; this needs both a player and an active world.
  if (Player* player = KickStarter::player(); player && world) world->DestroyNow(player->GetObject());
}

void ActionEndGame::WarnLevelStoreHasNoEffect() const {
  LogWarning("'" + CategoryAndTitle() +
             "': forgetting the stored state of scenes has no effect yet: the level store is still to come.");
}

void ActionEndGame::ResetScene() const {
  // Taken before any stored data is cleared; only its number is used to open the same scene again,
  // so scene 3 reloads as scene 3.
  const SceneInfo current = SceneInfo::Current();
  WarnLevelStoreHasNoEffect();
  if (LevelStorage* levels = KickStarter::levelStorage()) levels->ClearCurrentLevelData();
  ChangeSceneWithoutSaving(SceneInfo(current.number));
}

// The order matters: the new player and cleared data come first, then the inventory, documents and
// variables start over, and the scene change comes last, so that the new scene opens on fresh
// state.
void ActionEndGame::RestartGame() const {
  // Without a settings manager there is no default player to ask for, so this step is skipped and
  // the restart continues.
  if (const SettingsManager* settings = KickStarter::settingsManager())
    KickStarter::ResetPlayer(settings->GetDefaultPlayer(false), settings->GetDefaultPlayerID(), false,
                             Quaternion::Identity(), false, true);
  WarnLevelStoreHasNoEffect();
  if (SaveSystem* saves = KickStarter::saveSystem()) saves->ClearAllData();
  if (LevelStorage* levels = KickStarter::levelStorage()) levels->ClearAllLevelData();
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->OnStart();
  if (RuntimeDocuments* documents = KickStarter::runtimeDocuments()) documents->OnStart();
  if (RuntimeVariables* variables = KickStarter::runtimeVariables()) variables->OnStart();
  if (resetMenus)
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->RebuildMenus(KickStarter::menuManager());
  // Raised once the state is reset but before the scene changes, so listeners see starting values
  // while still in the old scene.
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnRestartGame();
  // Has to precede the scene change, since it arms the game-start list that is to run in the scene
  // being opened.
  if (StateHandler* handler = KickStarter::stateHandler()) handler->CanGlobalOnStart();
  ChangeSceneWithoutSaving(scene.Chosen());
}

// Only a restart changes to a scene of its own choosing.
void ActionEndGame::CollectDataLinks(ActionDataLinks& links) const {
  if (endGameType == EndGameType::RestartGame) scene.CollectDataLinks(links, "the scene to restart in");
}

void ActionEndGame::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, endGameType);
  scene.VisitFields(v);
  PX_FIELDS(v, resetMenus);
}

}  // namespace PX
