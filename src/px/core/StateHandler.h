#pragma once
// The framework's heartbeat. It lives on the persistent engine object for the whole run, is the only
// framework component the engine calls each frame, after all frame updates, each physics step and in each
// drawing pass, and drives the framework from there in a fixed order, gated by the game state and by nine
// switches ("systems") that scripts can turn off. It keeps the game state, the lists of scene objects that
// want service, and the music and ambience engines.
//
// The lists hold Refs only (each object belongs to its scene) and may change while they are walked: an
// object that enables or disables another during its update changes a list without upsetting the walk.

#include "platform/base/TombstoneList.h"
#include "px/core/Framework.h"
#include "px/core/GameState.h"
#include "px/core/MainData.h"

namespace PX {

class Ambience;
class ArrowPrompt;
class BackgroundCamera;
class BackgroundImage;
class Char;
class ConstantID;
class DragBase;
class FollowSortingMap;
class Highlight;
class Hotspot;
class LimitVisibility;
class Music;
class NavMeshBase;
class PX_Trigger;
class Parallax2D;
class SettingsManager;
class SortingMap;
class Sound;
class _Camera;

class StateHandler : public Component {
  PX_TYPE(StateHandler, Component)

  template <class T>
  using Registry = Platform::TombstoneList<Ref<T>>;

  // --- Start-up ---------------------------------------------------------------------------------------
  // Called once when the persistent engine object is made: keeps it across scene loads and starts the
  // run-wide components.
  void OnAwake();
  // The frame work runs only while a scene's game engine object is registered.
  void RegisterWithGameEngine() { hasGameEngine_ = true; }
  void UnregisterWithGameEngine() { hasGameEngine_ = false; }
  bool HasGameEngine() const { return hasGameEngine_; }
  // After a save is loaded.
  void AfterLoad() { inScriptedCutscene_ = false; }
  // Runs the settings' game-start list the first time a scene starts in this run; true when it ran.
  bool PlayGlobalOnStart();
  // Lets the next PlayGlobalOnStart run the list again (the game restarts).
  void CanGlobalOnStart() { runAtLeastOnce_ = false; }

  // --- Game state -------------------------------------------------------------------------------------
  GameState GetGameState() const { return gameState_; }
  // Cancels a pause the main camera still waits to make, then stores the state.
  void SetGameState(GameState state);
  bool IsInCutscene() const { return IsPXEnabled() && gameState_ == GameState::Cutscene; }
  bool IsPaused() const { return IsPXEnabled() && gameState_ == GameState::Paused; }
  // Normal play, or conversation options when the settings let gameplay go on during them.
  bool IsInGameplay() const;
  bool IsInScriptedCutscene() const { return inScriptedCutscene_; }
  GameState GetLastNonPausedState() const { return lastNonPausedState_; }
  // Compared with the state at the end of the previous frame.
  bool HasGameStateChanged() const { return previousUpdateState_ != gameState_; }
  bool UnpausedLastFrame() const {
    return gameState_ != GameState::Paused && previousUpdateState_ == GameState::Paused;
  }
  void StartCutscene();
  void EndCutscene();
  // Works the state out afresh from what is running (resuming game time if it was stopped).
  void RestoreLastNonPausedState();

  // --- The framework switch and the systems -------------------------------------------------------------
  void SetPXState(bool on) { isPXDisabled_ = !on; }
  bool IsPXEnabled() const { return !isPXDisabled_; }
  void SetCursorSystem(bool on) { cursorIsOff_ = !on; }
  void SetInputSystem(bool on) { inputIsOff_ = !on; }
  // Off also deselects the selected hotspot.
  void SetInteractionSystem(bool on);
  // Off also lets go of what is being dragged.
  void SetDraggableSystem(bool on);
  void SetMenuSystem(bool on) { menuIsOff_ = !on; }
  void SetMovementSystem(bool on) { movementIsOff_ = !on; }
  void SetCameraSystem(bool on) { cameraIsOff_ = !on; }
  void SetTriggerSystem(bool on) { triggerIsOff_ = !on; }
  void SetPlayerSystem(bool on) { playerIsOff_ = !on; }
  bool CanInteract() const { return !interactionIsOff_; }
  bool CanInteractWithDraggables() const { return !draggablesIsOff_; }
  bool AreTriggersDisabled() const { return triggerIsOff_; }
  bool MovementIsOff() const { return movementIsOff_; }

  // --- Registration (null, repeats and absent objects are ignored) -----------------------------------
  void Register(ArrowPrompt* arrowPrompt);
  void Unregister(ArrowPrompt* arrowPrompt);
  void Register(DragBase* dragBase);
  void Unregister(DragBase* dragBase);
  void Register(Parallax2D* parallax);
  void Unregister(Parallax2D* parallax);
  // Raises OnRegisterHotspot both ways.
  void Register(Hotspot* hotspot);
  void Unregister(Hotspot* hotspot);
  void Register(Highlight* highlight);
  void Unregister(Highlight* highlight);
  void Register(PX_Trigger* trigger);
  void Unregister(PX_Trigger* trigger);
  void Register(_Camera* camera);
  void Unregister(_Camera* camera);
  void Register(Sound* sound);
  void Unregister(Sound* sound);
  void Register(LimitVisibility* limitVisibility);
  void Unregister(LimitVisibility* limitVisibility);
  void Register(Char* character);
  void Unregister(Char* character);
  // The follower finds its sorting map.
  void Register(FollowSortingMap* follower);
  void Unregister(FollowSortingMap* follower);
  // The walkable area applies its collision rules, against no colliders.
  void Register(NavMeshBase* navMesh);
  void Unregister(NavMeshBase* navMesh);
  void Register(SortingMap* sortingMap);
  void Unregister(SortingMap* sortingMap);
  // The camera fits its screen rectangle.
  void Register(BackgroundCamera* camera);
  void Unregister(BackgroundCamera* camera);
  void Register(BackgroundImage* image);
  void Unregister(BackgroundImage* image);
  void Register(ConstantID* constantID);
  void Unregister(ConstantID* constantID);

  // The registered objects, in registration order. Walk them; change them through Register/Unregister.
  Registry<Char>& Characters() { return characters_; }
  Registry<Hotspot>& Hotspots() { return hotspots_; }
  Registry<FollowSortingMap>& FollowSortingMaps() { return followSortingMaps_; }
  Registry<SortingMap>& SortingMaps() { return sortingMaps_; }
  Registry<BackgroundCamera>& BackgroundCameras() { return backgroundCameras_; }
  Registry<BackgroundImage>& BackgroundImages() { return backgroundImages_; }
  Registry<ConstantID>& ConstantIDs() { return constantIDs_; }

  // --- Services -----------------------------------------------------------------------------------------
  // Hands every collider of the loaded scenes to each walkable area, to apply its collision rules.
  void IgnoreNavMeshCollisions();
  // Lets every registered sound re-apply its maximum volume.
  void UpdateAllMaxVolumes();
  // Shows only the hotspots that belong to this camera (nothing without one).
  void LimitHotspotsToCamera(_Camera* camera);
  // Made from the "MusicEngine" / "AmbienceEngine" templates on first need; null (logged) without one.
  Music* GetMusicEngine();
  Ambience* GetAmbienceEngine();
  // The eight saved switches, then the music, the ambience and the global objectives.
  MainData SaveMainData(MainData mainData);
  void LoadMainData(const MainData& mainData);

  // --- Engine hooks -------------------------------------------------------------------------------------
  void Started() override;
  void Tick() override;
  void LateTick() override;
  void FixedTick() override;
  void Draw() override;

 private:
  // The settings when the frame work may run (enabled, with a game engine); null otherwise.
  const SettingsManager* SettingsIfRunning() const;
  // Frame steps.
  void UpdateInputs();
  void UpdateCursorAndHotspotIcons(const SettingsManager& settings);
  void CheckMenuInput(const SettingsManager& settings);
  void UpdateInteractions(const SettingsManager& settings);
  void UpdateMovements(const SettingsManager& settings);
  void UpdateSceneObjects();
  void ReportStateChange(const SettingsManager& settings);
  // Drawing steps.
  void DrawWhileLoading(bool inLoadingScene);
  void DrawHotspotAndGrabIcons(const SettingsManager& settings);
  void DrawInput();
  void DrawCursorAndCamera();
  // The character the player-off switch leaves out, or null.
  Char* PlayerToSkip() const;

  GameState gameState_ = GameState::Normal;
  Ref<Music> music_;
  Ref<Ambience> ambience_;
  bool inScriptedCutscene_ = false;
  GameState previousUpdateState_ = GameState::Normal;
  GameState lastNonPausedState_ = GameState::Normal;
  bool isPXDisabled_ = false;

  bool cursorIsOff_ = false;
  bool inputIsOff_ = false;
  bool interactionIsOff_ = false;
  bool draggablesIsOff_ = false;
  bool menuIsOff_ = false;
  bool movementIsOff_ = false;
  bool cameraIsOff_ = false;
  bool triggerIsOff_ = false;
  bool playerIsOff_ = false;

  bool runAtLeastOnce_ = false;
  bool hasGameEngine_ = false;

  Registry<ArrowPrompt> arrowPrompts_;
  Registry<DragBase> dragBases_;
  Registry<Parallax2D> parallax2Ds_;
  Registry<Hotspot> hotspots_;
  Registry<Highlight> highlights_;
  Registry<PX_Trigger> triggers_;
  Registry<_Camera> cameras_;
  Registry<Sound> sounds_;
  Registry<LimitVisibility> limitVisibilitys_;
  Registry<Char> characters_;
  Registry<FollowSortingMap> followSortingMaps_;
  Registry<NavMeshBase> navMeshBases_;
  Registry<SortingMap> sortingMaps_;
  Registry<BackgroundCamera> backgroundCameras_;
  Registry<BackgroundImage> backgroundImages_;
  Registry<ConstantID> constantIDs_;
};

}  // namespace PX
