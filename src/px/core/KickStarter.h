#pragma once
// The framework's single point of access: the eight configuration records, the run-wide components (on the
// persistent engine object) and the scene's components (on its game engine object), each found once and
// cached; the player; the scene's start-up; the framework-wide switch. All state is the Runtime's.

#include <string>

#include "px/core/Framework.h"

namespace PX::Platform {
class Camera;
}

namespace PX {

class ActionListAssetManager;
class ActionListManager;
class ActionsManager;
class CursorManager;
class Dialog;
class EventManager;
class InventoryManager;
class LevelStorage;
class LocalVariables;
class MainCamera;
class MenuManager;
class MenuPreview;
class MenuSystem;
class NavigationManager;
class Options;
class Player;
class PlayerCursor;
class PlayerInput;
class PlayerInteraction;
class PlayerMenus;
class PlayerMovement;
class PlayerQTE;
class RuntimeDocuments;
class RuntimeInventory;
class RuntimeLanguages;
class RuntimeObjectives;
class RuntimeVariables;
class SaveSystem;
class SceneChanger;
class SceneManager;
class SceneSettings;
class SettingsManager;
class SpeechManager;
class StateHandler;
class VariablesManager;

class KickStarter : public Component {
  PX_TYPE(KickStarter, Component)

  // --- Configuration records (from References, cached) ---
  static const SceneManager* sceneManager();
  static const SettingsManager* settingsManager();
  static const ActionsManager* actionsManager();
  static const VariablesManager* variablesManager();
  static const InventoryManager* inventoryManager();
  static const SpeechManager* speechManager();
  static const CursorManager* cursorManager();
  static const MenuManager* menuManager();
  static void SetSceneManager(const SceneManager* manager);
  static void SetSettingsManager(const SettingsManager* manager);
  static void SetActionsManager(const ActionsManager* manager);
  static void SetVariablesManager(const VariablesManager* manager);
  static void SetInventoryManager(const InventoryManager* manager);
  static void SetSpeechManager(const SpeechManager* manager);
  static void SetCursorManager(const CursorManager* manager);
  static void SetMenuManager(const MenuManager* manager);
  // Empties the eight manager caches; the next access reads References again.
  static void ClearManagerCache();
  // The settings that scripts change while the game runs ("Manage systems" switching the movement
  // method). The loaded record is shared and stays as designed: the first call copies it, and from then
  // on settingsManager() gives the copy for the rest of the run (scene changes included; it is not
  // saved). Setting another settings manager drops the copy. Null without settings.
  static SettingsManager* settingsManagerForRun();

  // --- Run-wide components (on the persistent engine object) ---
  static Options* options();
  static RuntimeInventory* runtimeInventory();
  static RuntimeVariables* runtimeVariables();
  static PlayerMenus* playerMenus();
  static StateHandler* stateHandler();
  static SceneChanger* sceneChanger();
  static SaveSystem* saveSystem();
  static LevelStorage* levelStorage();
  static RuntimeLanguages* runtimeLanguages();
  static RuntimeDocuments* runtimeDocuments();
  static RuntimeObjectives* runtimeObjectives();
  static ActionListAssetManager* actionListAssetManager();

  // --- Scene components (on the scene's game engine object) ---
  static MenuSystem* menuSystem();
  static Dialog* dialog();
  static PlayerInput* playerInput();
  static PlayerInteraction* playerInteraction();
  static PlayerMovement* playerMovement();
  static PlayerCursor* playerCursor();
  static PlayerQTE* playerQTE();
  static SceneSettings* sceneSettings();
  static NavigationManager* navigationManager();
  static ActionListManager* actionListManager();
  static LocalVariables* localVariables();
  static MenuPreview* menuPreview();
  static EventManager* eventManager();
  static KickStarter* kickStarter();

  // --- The player, the cameras and the engine objects ---
  static Player* player();
  static MainCamera* mainCamera();
  static void SetMainCamera(MainCamera* camera);
  // The engine's camera the scene is seen through (the active one on the object tagged "MainCamera").
  static Platform::Camera* CameraMain();
  static void SetCameraMain(Platform::Camera* camera);
  static Object* persistentEngine();
  static Object* gameEngine();

  // Registers the scene's game engine object; with none, finds the first KickStarter if none is registered.
  static void SetGameEngine(Object* object = nullptr);
  // Finds or makes the persistent engine object.
  static void SetPersistentEngine();

  // Scene start-up of the registry, called by the scene's MultiSceneChecker.
  void OnAwake();

  // Replaces the scene's player with one made from `playerTemplate` (a template name; empty for none).
  static void ResetPlayer(const std::string& playerTemplate, int ID, bool resetReferences,
                          Quaternion rotation, bool keepInventory = false, bool deleteInstantly = false,
                          bool replacesOld = false, bool snapCamera = true);
  static void SetLocalPlayerID(Player& player);
  static void AssignLocalPlayer();
  static void AfterLoad();

  static void TurnOnPX();
  static void TurnOffPX();

  // True when the active scene is the settings' loading scene.
  static bool IsInLoadingScene();

  // Engine hooks.
  void Created() override;
  void Destroyed() override;
};

}  // namespace PX
