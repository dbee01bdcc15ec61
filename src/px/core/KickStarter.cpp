/*
 * Finds and remembers the shared parts of a run: the manager records, the components on the
 * persistent engine, those on the scene's game engine, the player and the cameras. All of them
 * live in one Cache per Runtime, and managers and components are resolved on first use, with null
 * when nothing is found. OnAwake empties that cache for a new scene and then settles the player
 * and the persistent engine in a fixed order, because run-wide lookups give null until
 * SetPersistentEngine has recorded an engine. ResetPlayer replaces the player, and TurnOnPX and
 * TurnOffPX switch the framework through the StateHandler.
 */
#include "px/core/KickStarter.h"

#include <memory>

#include "platform/base/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/camera/_Camera.h"
#include "px/characters/NavigationManager.h"
#include "px/characters/Player.h"
#include "px/characters/PlayerMovement.h"
#include "px/core/MultiSceneChecker.h"
#include "px/core/PXDebug.h"
#include "px/core/References.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/interaction/PlayerQTE.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/MenuManager.h"
#include "px/menus/MenuPreview.h"
#include "px/menus/MenuSystem.h"
#include "px/menus/PlayerMenus.h"
#include "px/objectives/RuntimeDocuments.h"
#include "px/objectives/RuntimeObjectives.h"
#include "px/persistence/LevelStorage.h"
#include "px/persistence/Options.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneManager.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/VariablesManager.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

constexpr const char* kPersistentEngineTemplate = "PersistentEngine";

// Everything the registry remembers; one per Runtime.
struct Cache {
  Ref<Player> player;
  Ref<MainCamera> mainCamera;
  Ref<Platform::Camera> cameraMain;
  Ref<Object> persistentEngine;
  Ref<Object> gameEngine;

  // The records are held as plain pointers and are not owned here. A filled slot is returned
  // without any check, so a record that goes away must first be dropped by its setter or by
  // ClearManagers.
  const SceneManager* sceneManager = nullptr;
  const SettingsManager* settingsManager = nullptr;
  const ActionsManager* actionsManager = nullptr;
  const VariablesManager* variablesManager = nullptr;
  const InventoryManager* inventoryManager = nullptr;
  const SpeechManager* speechManager = nullptr;
  const CursorManager* cursorManager = nullptr;
  const MenuManager* menuManager = nullptr;
  // The run's changed copy of the settings, once a script has changed them.
  std::unique_ptr<SettingsManager> settingsForRun;

  // From here to actionListAssetManager, the components are read from the persistent engine by
  // ResolveRunWide.
  Ref<Options> options;
  Ref<RuntimeInventory> runtimeInventory;
  Ref<RuntimeVariables> runtimeVariables;
  Ref<PlayerMenus> playerMenus;
  Ref<StateHandler> stateHandler;
  Ref<SceneChanger> sceneChanger;
  Ref<SaveSystem> saveSystem;
  Ref<LevelStorage> levelStorage;
  Ref<RuntimeLanguages> runtimeLanguages;
  Ref<RuntimeDocuments> runtimeDocuments;
  Ref<RuntimeObjectives> runtimeObjectives;
  Ref<ActionListAssetManager> actionListAssetManager;

  // From here on, the components are read from the scene's game engine by ResolveSceneComponent,
  // so they must be dropped when that object changes.
  Ref<MenuSystem> menuSystem;
  Ref<Dialog> dialog;
  Ref<PlayerInput> playerInput;
  Ref<PlayerInteraction> playerInteraction;
  Ref<PlayerMovement> playerMovement;
  Ref<PlayerCursor> playerCursor;
  Ref<PlayerQTE> playerQTE;
  Ref<SceneSettings> sceneSettings;
  Ref<NavigationManager> navigationManager;
  Ref<ActionListManager> actionListManager;
  Ref<LocalVariables> localVariables;
  Ref<MenuPreview> menuPreview;
  Ref<EventManager> eventManager;
  Ref<KickStarter> kickStarter;

  // Leaves settingsForRun alone: settings changed by a script stay in force after the manager
  // slots are emptied, because settingsManager() looks at that copy first.
  void ClearManagers() {
    sceneManager = nullptr;
    settingsManager = nullptr;
    actionsManager = nullptr;
    variablesManager = nullptr;
    inventoryManager = nullptr;
    speechManager = nullptr;
    cursorManager = nullptr;
    menuManager = nullptr;
  }
  // The scene components that a new game engine object provides afresh.
  void ClearSceneComponents() {
    menuSystem.Reset();
    playerCursor.Reset();
    playerInput.Reset();
    playerInteraction.Reset();
    playerMovement.Reset();
    // Unlike the others in this list, this one is found on the persistent engine; after the reset
    // the next playerMenus() call simply reads it from there again.
    playerMenus.Reset();
    playerQTE.Reset();
    kickStarter.Reset();
    sceneSettings.Reset();
    dialog.Reset();
    menuPreview.Reset();
    navigationManager.Reset();
    actionListManager.Reset();
    localVariables.Reset();
    eventManager.Reset();
  }
};

// Returns a reference into the Runtime's state, so callers change the shared cache directly. A
// copy made by a caller would lose its writes.
Cache& State() {
  return Platform::Runtime::Current().State<Cache>();
}

Platform::World* ActiveWorld() {
  return Resources::ActiveWorld();
}

// Gives null both when there is no active world and when no object has the component, so callers
// need one check for the two cases.
template <class T>
T* FindInLoadedScenes() {
  Platform::World* world = ActiveWorld();
  return world ? world->FindFirst<T>() : nullptr;
}

// Resolves a manager in three steps: the cached pointer, then an object set directly in the
// References slot, then a load by the slot's path. The member pointer chooses the slot, so one
// template serves all the managers. A null result is not remembered as a failure, and the next
// call tries again.
template <class T>
const T* ResolveManager(const T*& cached, AssetRef<T> ManagerSet::*field) {
  if (cached) return cached;
  const References* references = AdvGame::GetReferences();
  if (!references) return nullptr;
  const AssetRef<T>& slot = references->*field;
  // A directly set object wins over the path, so nothing is loaded when both are present.
  if (slot.ptr) return cached = slot.Get();
  if (slot.path.empty()) return nullptr;
  return cached = Resources::Load<T>(slot.path);
}

// Each lookup resolves its handle once: the hotspots ask for these several times per hotspot a frame.
template <class T>
T* ResolveRunWide(Ref<T>& cached) {
  if (T* found = cached.Get()) return found;
  // Does not create the engine when it is missing. Before SetPersistentEngine has recorded one,
  // the run-wide lookups return null, and callers have to allow for that.
  Object* engine = State().persistentEngine.Get();
  if (!engine) return nullptr;
  cached = engine->GetComponent<T>();
  return cached.Get();
}

// Works like ResolveRunWide but on the scene's game engine, which it also searches for when none
// is recorded. A component the engine lacks is asked for again on each call, since the empty
// handle is not a remembered answer.
template <class T>
T* ResolveSceneComponent(Ref<T>& cached) {
  if (T* found = cached.Get()) return found;
  // With null this only searches when no engine is recorded; it neither replaces a recorded one
  // nor clears the cached components.
  KickStarter::SetGameEngine(nullptr);
  Object* engine = State().gameEngine.Get();
  if (!engine) return nullptr;
  cached = engine->GetComponent<T>();
  return cached.Get();
}

}  // namespace

// --- Configuration records ------------------------------------------------------------------------------

const SceneManager* KickStarter::sceneManager() {
  return ResolveManager(State().sceneManager, &References::sceneManager);
}
const SettingsManager* KickStarter::settingsManager() {
  Cache& c = State();
  // The run's changed copy hides both the cached record and the one in References, so readers see
  // a script's changes at once.
  if (SettingsManager* forRun = c.settingsForRun.get()) return forRun;
  return ResolveManager(c.settingsManager, &References::settingsManager);
}
const ActionsManager* KickStarter::actionsManager() {
  return ResolveManager(State().actionsManager, &References::actionsManager);
}
const VariablesManager* KickStarter::variablesManager() {
  return ResolveManager(State().variablesManager, &References::variablesManager);
}
const InventoryManager* KickStarter::inventoryManager() {
  return ResolveManager(State().inventoryManager, &References::inventoryManager);
}
const SpeechManager* KickStarter::speechManager() {
  return ResolveManager(State().speechManager, &References::speechManager);
}
const CursorManager* KickStarter::cursorManager() {
  return ResolveManager(State().cursorManager, &References::cursorManager);
}
const MenuManager* KickStarter::menuManager() {
  return ResolveManager(State().menuManager, &References::menuManager);
}

void KickStarter::SetSceneManager(const SceneManager* m) {
  State().sceneManager = m;
}
// Setting a different record ends the run's changed copy, which would otherwise keep hiding the
// new one. Passing the run's copy itself must not reset it, as that would delete the object the
// slot is about to point to.
void KickStarter::SetSettingsManager(const SettingsManager* m) {
  Cache& c = State();
  if (m != c.settingsForRun.get()) c.settingsForRun.reset();
  c.settingsManager = m;
}
// Copies the settings on the first request for a writable version and returns the same copy
// afterwards, so the designed record stays unchanged. Gives null when there are no settings to
// copy.
SettingsManager* KickStarter::settingsManagerForRun() {
  Cache& c = State();
  if (!c.settingsForRun) {
    // No run copy exists at this point, so settingsManager() gives the designed record here.
    const SettingsManager* designed = settingsManager();
    if (!designed) return nullptr;
    c.settingsForRun = std::make_unique<SettingsManager>(*designed);
  }
  return c.settingsForRun.get();
}
void KickStarter::SetActionsManager(const ActionsManager* m) {
  State().actionsManager = m;
}
void KickStarter::SetVariablesManager(const VariablesManager* m) {
  State().variablesManager = m;
}
void KickStarter::SetInventoryManager(const InventoryManager* m) {
  State().inventoryManager = m;
}
void KickStarter::SetSpeechManager(const SpeechManager* m) {
  State().speechManager = m;
}
void KickStarter::SetCursorManager(const CursorManager* m) {
  State().cursorManager = m;
}
void KickStarter::SetMenuManager(const MenuManager* m) {
  State().menuManager = m;
}
// The next lookup of each manager goes back to References.
void KickStarter::ClearManagerCache() {
  State().ClearManagers();
}

// --- Run-wide components --------------------------------------------------------------------------------

Options* KickStarter::options() {
  return ResolveRunWide(State().options);
}
RuntimeInventory* KickStarter::runtimeInventory() {
  return ResolveRunWide(State().runtimeInventory);
}
RuntimeVariables* KickStarter::runtimeVariables() {
  return ResolveRunWide(State().runtimeVariables);
}
PlayerMenus* KickStarter::playerMenus() {
  return ResolveRunWide(State().playerMenus);
}
StateHandler* KickStarter::stateHandler() {
  return ResolveRunWide(State().stateHandler);
}
SceneChanger* KickStarter::sceneChanger() {
  return ResolveRunWide(State().sceneChanger);
}
SaveSystem* KickStarter::saveSystem() {
  return ResolveRunWide(State().saveSystem);
}
LevelStorage* KickStarter::levelStorage() {
  return ResolveRunWide(State().levelStorage);
}
RuntimeLanguages* KickStarter::runtimeLanguages() {
  return ResolveRunWide(State().runtimeLanguages);
}
RuntimeDocuments* KickStarter::runtimeDocuments() {
  return ResolveRunWide(State().runtimeDocuments);
}
RuntimeObjectives* KickStarter::runtimeObjectives() {
  return ResolveRunWide(State().runtimeObjectives);
}
ActionListAssetManager* KickStarter::actionListAssetManager() {
  return ResolveRunWide(State().actionListAssetManager);
}

// --- Scene components -----------------------------------------------------------------------------------

MenuSystem* KickStarter::menuSystem() {
  return ResolveSceneComponent(State().menuSystem);
}
Dialog* KickStarter::dialog() {
  return ResolveSceneComponent(State().dialog);
}
PlayerInput* KickStarter::playerInput() {
  return ResolveSceneComponent(State().playerInput);
}
PlayerInteraction* KickStarter::playerInteraction() {
  return ResolveSceneComponent(State().playerInteraction);
}
PlayerMovement* KickStarter::playerMovement() {
  return ResolveSceneComponent(State().playerMovement);
}
PlayerCursor* KickStarter::playerCursor() {
  return ResolveSceneComponent(State().playerCursor);
}
PlayerQTE* KickStarter::playerQTE() {
  return ResolveSceneComponent(State().playerQTE);
}
SceneSettings* KickStarter::sceneSettings() {
  return ResolveSceneComponent(State().sceneSettings);
}
NavigationManager* KickStarter::navigationManager() {
  return ResolveSceneComponent(State().navigationManager);
}
ActionListManager* KickStarter::actionListManager() {
  return ResolveSceneComponent(State().actionListManager);
}
LocalVariables* KickStarter::localVariables() {
  return ResolveSceneComponent(State().localVariables);
}
MenuPreview* KickStarter::menuPreview() {
  return ResolveSceneComponent(State().menuPreview);
}
EventManager* KickStarter::eventManager() {
  return ResolveSceneComponent(State().eventManager);
}
KickStarter* KickStarter::kickStarter() {
  return ResolveSceneComponent(State().kickStarter);
}

// --- Player, cameras, engine objects --------------------------------------------------------------------

Player* KickStarter::player() {
  // A recorded player is kept as long as its handle resolves, even when the scenes hold several;
  // the search only runs once it no longer does.
  Cache& c = State();
  if (Player* found = c.player.Get()) return found;
  c.player = FindInLoadedScenes<Player>();
  return c.player.Get();
}

MainCamera* KickStarter::mainCamera() {
  Cache& c = State();
  if (MainCamera* found = c.mainCamera.Get()) return found;
  c.mainCamera = FindInLoadedScenes<MainCamera>();
  return c.mainCamera.Get();
}

void KickStarter::SetMainCamera(MainCamera* camera) {
  // Null is ignored, so this cannot be used to forget the camera.
  if (camera) State().mainCamera = camera;
}

// Without cacheCameraMain, each call searches by tag and takes the first active, enabled camera.
// With it, the kept camera is returned without checking again that it is enabled, so a switch to
// another tagged camera must be announced through SetCameraMain.
Platform::Camera* KickStarter::CameraMain() {
  const SettingsManager* settings = settingsManager();
  const bool keep = settings && settings->cacheCameraMain;
  Cache& c = State();
  if (keep)
    if (Platform::Camera* kept = c.cameraMain.Get()) return kept;
  Platform::World* world = ActiveWorld();
  if (!world) return nullptr;
  for (Object* o : world->FindObjectsWithTag("MainCamera")) {
    auto* camera = o->GetComponent<Platform::Camera>();
    if (camera && camera->IsActiveAndEnabled()) {
      // Kept so that later calls skip the tag search until this camera is gone.
      if (keep) c.cameraMain = camera;
      return camera;
    }
  }
  return nullptr;
}

void KickStarter::SetCameraMain(Platform::Camera* camera) {
  // The stored camera is only read by CameraMain() while cacheCameraMain is on.
  if (camera) State().cameraMain = camera;
}

Object* KickStarter::persistentEngine() {
  return State().persistentEngine.Get();
}

Object* KickStarter::gameEngine() {
  return State().gameEngine.Get();
}

// Has two uses. With an object, it records that object as the game engine and drops all scene
// components, so they are read from the new one. With null, it looks for an engine in the loaded
// scenes, but only when none is recorded.
void KickStarter::SetGameEngine(Object* object) {
  Cache& c = State();
  if (object) {
    c.gameEngine = object;
    c.ClearSceneComponents();
    return;
  }
  if (c.gameEngine) return;
  // The object that carries a KickStarter component is what counts as the game engine.
  if (KickStarter* found = FindInLoadedScenes<KickStarter>()) c.gameEngine = &found->GetObject();
}

// Makes sure a persistent engine is recorded: an existing object with a StateHandler is adopted,
// otherwise one is made from the template. Repeated calls are cheap and harmless, which lets
// OnAwake call it from several branches.
void KickStarter::SetPersistentEngine() {
  Cache& c = State();
  if (c.persistentEngine) return;
  // One that already survives scene loads wins over a copy a newly opened scene brings along, which the
  // general find order (open scenes first) would pick.
  if (Platform::World* world = ActiveWorld()) {
    StateHandler* existing = nullptr;
    for (StateHandler* handler : world->FindAll<StateHandler>()) {
      // The first handler found is the fallback, used when none is in the persistent set.
      if (!existing) existing = handler;
      if (handler->GetObject().GetScene().IsPersistentSet()) {
        existing = handler;
        break;
      }
    }
    if (existing) {
      c.persistentEngine = &existing->GetObject();
      return;
    }
  }
  Object* made = Resources::TemplateExists(kPersistentEngineTemplate)
                     ? Resources::Instantiate(kPersistentEngineTemplate)
                     : nullptr;
  if (!made) {
    PXDebug::LogWarning(std::string("Could not create PersistentEngine - do you have the '") +
                        kPersistentEngineTemplate +
                        "' template in your data's templates folder?\nException: no template named '" +
                        kPersistentEngineTemplate + "' could be instanced.");
    // Nothing is recorded, so run-wide lookups stay null and the next call tries the template
    // again.
    return;
  }
  // Recorded before the handler is woken, so run-wide lookups made during its OnAwake already find
  // this engine. It also stays recorded when the handler is missing, which keeps later calls from
  // making another.
  c.persistentEngine = made;
  StateHandler* handler = made->GetComponent<StateHandler>();
  if (!handler) {
    PXDebug::LogWarning("Could not find StateHandler component on the PersistentEngine - is one attached?");
    return;
  }
  handler->OnAwake();
}

bool KickStarter::IsInLoadingScene() {
  const SettingsManager* settings = settingsManager();
  Platform::World* world = ActiveWorld();
  if (!settings || !settings->useLoadingScreen || !world || !world->ActiveScene()) return false;
  const Platform::Scene& scene = *world->ActiveScene();
  // An unnamed scene is never the loading scene. Without this test, it would match an empty
  // loadingSceneName.
  if (scene.Name().empty()) return false;
  if (settings->loadingSceneIs == ChooseSceneBy::Number) return scene.BuildIndex() == settings->loadingScene;
  return scene.Name() == settings->loadingSceneName;
}

// --- Start-up -------------------------------------------------------------------------------------------

void KickStarter::Created() {
  // Only reports the missing component; it does not add one, and start-up goes on.
  if (!GetComponent<MultiSceneChecker>()) {
    PXDebug::LogError(
        "A MultiSceneChecker component must be attached to the GameEngine template - please import Pennatrix "
        "again to restore it.",
        &GetObject());
  }
}

void KickStarter::Destroyed() {
  // Reads the cached handle instead of calling stateHandler(), so tearing down an engine does not
  // start a new lookup. If the handler was never looked up, nothing is unregistered.
  if (StateHandler* handler = State().stateHandler.Get()) handler->UnregisterWithGameEngine();
}

void KickStarter::OnAwake() {
  // The cache is assigned over in place below, so this reference stays valid through the whole
  // method and through the calls that fetch State() themselves.
  Cache& c = State();
  // 1. A new scene: forget everything found before, except what outlives scenes by design.
  Ref<RuntimeDocuments> documents = c.runtimeDocuments;
  Ref<RuntimeObjectives> objectives = c.runtimeObjectives;
  Ref<KickStarter> self = c.kickStarter;
  Ref<Platform::Camera> cameraMain = c.cameraMain;
  // Moved out first, because assigning a fresh Cache would delete the copy. The settings object
  // itself does not move, so pointers to it stay good.
  std::unique_ptr<SettingsManager> settingsForRun = std::move(c.settingsForRun);
  c = Cache{};
  c.settingsForRun = std::move(settingsForRun);  // a script's change of the settings lasts the run
  c.runtimeDocuments = documents;
  c.runtimeObjectives = objectives;
  c.kickStarter = self;
  c.cameraMain = cameraMain;
  SetGameEngine(nullptr);

  // 2.
  const References* references = AdvGame::GetReferences();
  if (!references) {
    PXDebug::LogError("No References object found. Please set one using the main Pennatrix window");
  } else {
    // 3.
    if (!sceneManager())
      PXDebug::LogError("No Scene Manager found - please set one using the main Pennatrix window");
    // 4.
    if (const SettingsManager* settings = settingsManager()) {
      // The loading scene gets a persistent engine but no player, and the remaining manager checks
      // and the saved player data are skipped.
      if (IsInLoadingScene()) {
        PXDebug::Log("Bypassing regular PX startup because the current scene is the 'Loading' scene.");
        SetPersistentEngine();
        return;
      }
      std::string defaultTemplate = settings->GetDefaultPlayer(false);
      Player* scenePlayer = FindInLoadedScenes<Player>();
      // With the default template "Hero", a scene player named "Hero(Clone)" is taken for a
      // leftover copy and destroyed. Players made by ResetPlayer are renamed to plain "Hero" and
      // do not match.
      if (scenePlayer && !defaultTemplate.empty() && scenePlayer->Name() == defaultTemplate + "(Clone)") {
        PXDebug::LogWarning("Found a stray copy of the default Player ('" + scenePlayer->Name() +
                            "') in the scene - it has been destroyed.");
        scenePlayer->GetWorld().DestroyNow(scenePlayer->GetObject());
        // The old pointer now refers to a destroyed player, and another player may still be in the
        // scene, so the search is repeated.
        scenePlayer = FindInLoadedScenes<Player>();
      }
      if (scenePlayer) {
        c.player = scenePlayer;
        // Must come before sceneChanger(), which is read from the persistent engine and would be
        // null here: the cache was emptied above.
        SetPersistentEngine();
        SceneChanger* changer = sceneChanger();
        // When a player was carried over, the one found may be that very player, and it must not
        // be given this scene's local ID. AssignLocalPlayer sorts out that case.
        if (!changer || !changer->PlayerCarriedOver()) {
          scenePlayer->Initialise();
          SetLocalPlayerID(*scenePlayer);
        }
        AssignLocalPlayer();
      } else {
        // No player is in the scenes, so one is made from the default template. References are not
        // reset on this route, which skips the last step of ResetPlayer.
        ResetPlayer(defaultTemplate, settings->GetDefaultPlayerID(), false, Quaternion::Identity(), false,
                    true, false, true);
      }
      if (!player() && settings->movementMethod != MovementMethod::None)
        PXDebug::LogWarning("No Player found - this can be assigned in the Settings Manager.");
    } else {
      PXDebug::LogError("No Settings Manager found - please set one using the main Pennatrix window");
    }
    // 5.
    if (!actionsManager())
      PXDebug::LogError("No Actions Manager found - please set one using the main Pennatrix window");
    if (!inventoryManager())
      PXDebug::LogError("No Inventory Manager found - please set one using the main Pennatrix window");
    if (!variablesManager())
      PXDebug::LogError("No Variables Manager found - please set one using the main Pennatrix window");
    if (!speechManager())
      PXDebug::LogError("No Speech Manager found - please set one using the main Pennatrix window");
    if (!cursorManager())
      PXDebug::LogError("No Cursor Manager found - please set one using the main Pennatrix window");
    if (!menuManager())
      PXDebug::LogError("No Menu Manager found - please set one using the main Pennatrix window");
  }
  // 6.
  SetPersistentEngine();
  // 7.
  Player* current = player();
  SaveSystem* saves = saveSystem();
  // Runs after step 6 because the SaveSystem sits on the persistent engine. Only a player switch
  // through a loading screen takes all of the player's data here; other starts take just the
  // animation data.
  if (current && saves) {
    const SettingsManager* settings = settingsManager();
    if (saves->IsJustSwitchingPlayer() && settings && settings->useLoadingScreen)
      saves->AssignPlayerAllData(*current);
    else
      saves->AssignPlayerAnimData(*current);
  }
}

// --- Players --------------------------------------------------------------------------------------------

void KickStarter::SetLocalPlayerID(Player& player) {
  Platform::World* world = ActiveWorld();
  int buildIndex = world && world->ActiveScene() ? world->ActiveScene()->BuildIndex() : 0;
  // Build index 0 gives -2 and build index 3 gives -5. Without an active scene, index 0 is
  // assumed, which also gives -2.
  player.ID = -2 - buildIndex;
  const SettingsManager* settings = settingsManager();
  if (settings && settings->playerSwitching == PlayerSwitching::Allow) {
    PXDebug::LogWarning(
        "The use of 'in-scene' local Players is not recommended when Player-switching is enabled - consider "
        "using "
        "the 'Player: Switch' Action to change Player instead.");
  }
  if (SaveSystem* saves = saveSystem(); saves && saves->DoesPlayerDataExist(player.ID, false))
    saves->AssignPlayerAnimData(player);
}

// When a player was carried into a scene that has its own, the scene's player takes over and the
// carried one is destroyed. With no other player, the carried one stays.
void KickStarter::AssignLocalPlayer() {
  SceneChanger* changer = sceneChanger();
  Player* carried = changer ? changer->PlayerCarriedOver() : nullptr;
  Platform::World* world = ActiveWorld();
  if (!carried || !world) return;
  for (Player* candidate : world->FindAll<Player>()) {
    if (candidate == carried) continue;
    // Called only once a replacement is found, so the game is not left without a player.
    changer->DestroyOldPlayer();
    State().player = candidate;
    return;
  }
}

void KickStarter::AfterLoad() {
  // Replaces the recorded player even if it still resolves, as loading may have brought in
  // another; if none is found, the record is kept.
  if (Player* found = FindInLoadedScenes<Player>()) State().player = found;
}

// Replaces all present players with one made from a template. The order matters: old players
// leave, the new one is recorded, inventory and saved data are settled, the player is initialised,
// and only then are listeners and cameras told. An empty template name just removes the old
// players, though the inventory steps still run.
void KickStarter::ResetPlayer(const std::string& playerTemplate, int ID, bool resetReferences,
                              Quaternion rotation, bool keepInventory, bool deleteInstantly, bool replacesOld,
                              bool snapCamera) {
  Cache& c = State();
  Platform::World* world = ActiveWorld();
  if (!world) return;

  // 1. The old players go (and the registry forgets them, so nothing reads a destroyed player).
  for (Player* old : world->FindAll<Player>()) {
    // Done before either kind of removal, while the player and what it holds both still exist.
    old->ReleaseHeldObjects();
    if (c.player.Get() == old) c.player.Reset();
    Object& object = old->GetObject();
    if (deleteInstantly) {
      world->DestroyNow(object);
      continue;
    }
    // Removal is delayed on this route, so the sprites are hidden to keep the old player from
    // showing beside the new one.
    for (auto* sprite : object.GetComponents<Platform::SpriteRenderer>()) sprite->SetEnabled(false);
    if (SceneChanger* changer = sceneChanger())
      changer->ScheduleForDeletion(object);
    else
      world->Destroy(object);
  }

  // 2.
  Player* made = nullptr;
  if (!playerTemplate.empty()) {
    if (Object* instance = Resources::Instantiate(playerTemplate)) {
      made = instance->GetComponent<Player>();
      if (!made) {
        PXDebug::LogError("The Player template '" + playerTemplate + "' has no Player component.");
        // An instance without a Player is removed again, and the method goes on as if no template
        // had been given.
        world->DestroyNow(*instance);
      } else {
        Transform& t = instance->GetTransform();
        t.SetPosition(Vector3::Zero());
        t.SetRotation(rotation);
        made->ID = ID;
        instance->SetName(playerTemplate);
        // Recorded before the later steps, so that anything calling player() during them gets the
        // new player.
        c.player = made;
        world->MakePersistent(*instance);
      }
    }
  }

  // 3.
  const SettingsManager* settings = settingsManager();
  // The whole step is skipped while no persistent engine is recorded, since runtimeInventory() is
  // then null.
  if (RuntimeInventory* inventory = runtimeInventory()) {
    inventory->SetNull();
    inventory->RemoveRecipes();
    if (RuntimeObjectives* objectives = runtimeObjectives()) objectives->ClearUniqueToPlayer();
    // Items belong to a single player only when switching is allowed and the inventory is not
    // shared. For example, with switching allowed and shareInventory true, this is false and the
    // items stay for the next player.
    bool separateInventories =
        settings && settings->playerSwitching == PlayerSwitching::Allow && !settings->shareInventory;
    if (separateInventories && !keepInventory) {
      // Clearing comes before AssignPlayerData below; the other way round, it would wipe items
      // just restored from the saved data.
      inventory->RemoveAllItems();
      if (RuntimeDocuments* documents = runtimeDocuments()) documents->ClearCollection();
    }
    SaveSystem* saves = saveSystem();
    if (made && saves && saves->DoesPlayerDataExist(ID, false))
      saves->AssignPlayerData(ID, separateInventories && !keepInventory, !replacesOld, snapCamera);
    // Comes last in this step, once the items have been cleared or restored.
    if (PlayerMenus* menus = playerMenus()) menus->ResetInventoryBoxes();
  }

  // 4.
  if (made) {
    made->Initialise();
    // Sent after Initialise, so listeners receive a player that is ready to use.
    if (EventManager* events = eventManager()) events->Call_OnSetPlayer(made);
  }

  // 5.
  if (resetReferences) {
    if (PlayerMovement* movement = playerMovement()) movement->AssignFPCamera();
    if (StateHandler* handler = stateHandler()) {
      handler->IgnoreNavMeshCollisions();
      handler->UpdateAllMaxVolumes();
    }
    // By now the old players are unrecorded and the new one is in place, so a camera that asks for
    // the player while resetting gets the new one.
    for (_Camera* camera : world->FindAll<_Camera>()) camera->ResetTarget();
  }
}

// --- The framework switch -------------------------------------------------------------------------------

void KickStarter::TurnOnPX() {
  StateHandler* handler = stateHandler();
  // The two lookups stand for the two engine objects: the StateHandler for the persistent one and
  // the ActionListManager for the scene's. Both must be found before anything is switched.
  if (handler && actionListManager()) {
    handler->SetPXState(true);
    PXDebug::Log("Pennatrix has been turned on.");
  } else {
    PXDebug::LogWarning("Cannot turn PX on because the PersistentEngine and GameEngine are not present!");
  }
}

void KickStarter::TurnOffPX() {
  ActionListManager* lists = actionListManager();
  if (!lists) {
    PXDebug::LogWarning("Cannot turn PX off because it is not on!");
    return;
  }
  // Running work is ended first, in the order lists, speech, character paths, and the state is
  // switched off last. If the StateHandler is missing, that work is still stopped but the state
  // stays as it was and nothing is logged.
  lists->KillAllLists();
  if (Dialog* speech = dialog()) speech->KillDialog();
  if (Platform::World* world = ActiveWorld())
    for (Char* character : world->FindAll<Char>()) character->EndPath();
  if (StateHandler* handler = stateHandler()) {
    handler->SetPXState(false);
    PXDebug::Log("Pennatrix has been turned off.");
  }
}

}  // namespace PX
