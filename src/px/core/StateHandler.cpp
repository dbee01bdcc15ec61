/*
 * Runs the game's frame. Scene objects register themselves in one list per kind, and Tick,
 * LateTick, FixedTick and Draw walk those lists and call the run-wide components in a fixed order.
 * The game state, the settings and a set of on/off flags decide which steps run; without settings,
 * or while the handler is disabled, none of the four does anything. Other code may change the
 * state at any point in a frame, and Tick compares it with the last reported one at its end. The
 * flags travel with the save through SaveMainData and LoadMainData.
 */
#include "px/core/StateHandler.h"

#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/world/World.h"
#include "px/audio/Ambience.h"
#include "px/audio/Music.h"
#include "px/audio/Sound.h"
#include "px/camera/BackgroundCamera.h"
#include "px/camera/BackgroundImage.h"
#include "px/camera/LimitVisibility.h"
#include "px/camera/MainCamera.h"
#include "px/camera/Parallax2D.h"
#include "px/camera/_Camera.h"
#include "px/characters/Char.h"
#include "px/characters/FollowSortingMap.h"
#include "px/characters/NavMeshBase.h"
#include "px/characters/Player.h"
#include "px/characters/PlayerMovement.h"
#include "px/characters/SortingMap.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/core/StatusBox.h"
#include "px/events/EventManager.h"
#include "px/interaction/ArrowPrompt.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/DragBase.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PX_Trigger.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/interaction/PlayerQTE.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "px/objectives/RuntimeDocuments.h"
#include "px/objectives/RuntimeObjectives.h"
#include "px/persistence/ConstantID.h"
#include "px/persistence/LevelStorage.h"
#include "px/persistence/Options.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX {

namespace {

constexpr const char* kMusicEngineTemplate = "MusicEngine";
constexpr const char* kAmbienceEngineTemplate = "AmbienceEngine";

// The engine's time scale; a world without an engine runs at 1.
float EngineTimeScale() {
  Platform::Engine* engine = Resources::ActiveEngine();
  return engine ? engine->GetClock().TimeScale() : 1.0f;
}

bool SceneChangerIsLoading() {
  SceneChanger* changer = KickStarter::sceneChanger();
  return changer && changer->IsLoading();
}

// Tells the caller whether the item was new. Objects register when enabled and again when started,
// so the Register overloads rely on this result to do their follow-up work once per stay in the
// list.
template <class T>
bool AddOnce(StateHandler::Registry<T>& list, T* item) {
  if (!item || list.Contains(Ref<T>(item))) return false;
  list.Add(Ref<T>(item));
  return true;
}

// True only when the item was in the list, which lets a caller ignore the removal of something
// that never joined.
template <class T>
bool RemoveIfPresent(StateHandler::Registry<T>& list, T* item) {
  return item && list.Remove(Ref<T>(item));
}

// Calls fn on every live registered object, in registration order.
template <class T, class Fn>
void ForEachLive(StateHandler::Registry<T>& list, Fn&& fn) {
  // Each entry is resolved just before its own call, so an object that is gone by the time its
  // turn comes is skipped.
  for (Ref<T>& entry : list.Walk())
    if (T* item = entry.Get()) fn(*item);
}

// Instances the engine template and takes its component; logs what is missing.
template <class T>
T* MakeEngineFromTemplate(const char* templateName, const char* componentName) {
  if (!Resources::TemplateExists(templateName)) {
    PXDebug::LogError(std::string("Cannot find ") + templateName +
                      " template in the data's templates folder - has Pennatrix been imported completely?");
    return nullptr;
  }
  Object* instance = Resources::Instantiate(templateName);
  if (!instance) return nullptr;
  T* component = instance->GetComponent<T>();
  if (!component) {
    PXDebug::LogError(std::string("The ") + templateName + " template has no " + componentName +
                      " component.");
    // Without this the useless instance would stay in the world, and since the caller's reference
    // remains empty, every further request would add another.
    instance->GetWorld().DestroyNow(*instance);
    return nullptr;
  }
  // The state handler keeps it for the run, so it must outlive the scene it was made in.
  instance->GetWorld().MakePersistent(*instance);
  return component;
}

}  // namespace

// --- Start-up ---------------------------------------------------------------------------------------------

void StateHandler::OnAwake() {
  // Puts the clock back to normal speed, whatever scale it held, before the components below
  // start.
  if (Platform::Engine* engine = Resources::ActiveEngine()) engine->GetClock().SetTimeScale(1.0f);
  // The registered lists, flags and game state live in this object, so it has to survive scene
  // changes.
  GetWorld().MakePersistent(GetObject());
  inScriptedCutscene_ = false;

  // The run-wide components start in this order; a missing one was reported when the scene started.
  if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) languages->OnAwake();
  if (Options* options = KickStarter::options()) options->OnStart();
  if (LocalVariables* local = KickStarter::localVariables()) local->OnStart();
  if (SceneChanger* changer = KickStarter::sceneChanger()) changer->OnAwake();
  if (LevelStorage* storage = KickStarter::levelStorage()) storage->OnAwake();
  if (RuntimeVariables* variables = KickStarter::runtimeVariables()) variables->OnStart();
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->OnStart();
  if (RuntimeDocuments* documents = KickStarter::runtimeDocuments()) documents->OnStart();
  if (PlayerMenus* menus = KickStarter::playerMenus()) menus->OnStart();
}

void StateHandler::Started() {
  // Without settings nothing in the frame could be configured: the frame work stays off.
  if (!KickStarter::settingsManager()) hasGameEngine_ = false;
}

// Returns true only when a start-up list was run. The flag is set before the settings are
// consulted, so a first call that finds no settings or no list still uses up the single chance.
bool StateHandler::PlayGlobalOnStart() {
  if (runAtLeastOnce_) return false;
  runAtLeastOnce_ = true;
  // The settings' active inputs are upgraded and reset to their defaults here once the settings define
  // them, and the engine's audio listener is un-paused (unless Paused) once the engine has one.
  const SettingsManager* settings = KickStarter::settingsManager();
  const ActionListAsset* onStart = settings ? ActionListAsset::Resolve(settings->actionListOnStart) : nullptr;
  if (!onStart) return false;
  AdvGame::RunActionListAsset(onStart);
  return true;
}

// --- Game state -------------------------------------------------------------------------------------------

void StateHandler::SetGameState(GameState state) {
  // Every state change made here also calls off the camera's pause. Nobody is told of the new
  // state at this point; ReportStateChange notices it at the end of the next full Tick.
  if (MainCamera* camera = KickStarter::mainCamera()) camera->CancelPauseGame();
  gameState_ = state;
}

bool StateHandler::IsInGameplay() const {
  // A disabled handler is not in gameplay whatever its state. Beyond that, Normal counts, and so
  // does DialogOptions when the settings allow play during conversations; with no settings, Normal
  // alone counts.
  if (!IsPXEnabled()) return false;
  if (gameState_ == GameState::Normal) return true;
  const SettingsManager* settings = KickStarter::settingsManager();
  return gameState_ == GameState::DialogOptions && settings && settings->allowGameplayDuringConversations;
}

void StateHandler::StartCutscene() {
  // The flag outlasts the state. If the game is paused in mid-cutscene, RestoreLastNonPausedState
  // finds the flag still set and goes back to Cutscene instead of Normal.
  inScriptedCutscene_ = true;
  SetGameState(GameState::Cutscene);
}

void StateHandler::EndCutscene() {
  inScriptedCutscene_ = false;
  PlayerMenus* menus = KickStarter::playerMenus();
  // With a pause menu up, the game pauses instead of returning to play. The flag is already
  // cleared by then, so when the pause ends the finished cutscene no longer holds the state at
  // Cutscene.
  if (menus && menus->ArePauseMenusOn()) {
    if (MainCamera* camera = KickStarter::mainCamera()) camera->PauseGame(false);
    return;
  }
  RestoreLastNonPausedState();
}

// Works the state out afresh from what is going on now instead of reading lastNonPausedState_,
// since an action list or a conversation may have ended or begun in the meantime.
void StateHandler::RestoreLastNonPausedState() {
  PlayerInput* input = KickStarter::playerInput();
  // A stopped clock is dealt with first. The player input's own time scale is handed over, so a
  // game that ran at 0.5 before the pause resumes at 0.5; without a player input the scale is 1.
  if (EngineTimeScale() <= 0.0f) {
    if (SceneSettings* scene = KickStarter::sceneSettings())
      scene->UnpauseGame(input ? input->timeScale : 1.0f);
  }
  PlayerInteraction* interaction = KickStarter::playerInteraction();
  ActionListManager* lists = KickStarter::actionListManager();
  // Reasons to block come before the conversation test: a conversation held while an action list
  // blocks gameplay gives Cutscene, not DialogOptions. A component that is absent blocks nothing.
  bool blocked = (interaction && interaction->InPreInteractionCutscene()) ||
                 (lists && lists->IsGameplayBlocked()) || inScriptedCutscene_;
  if (blocked)
    SetGameState(GameState::Cutscene);
  else if (input && input->IsInConversation(true))
    SetGameState(GameState::DialogOptions);
  else
    SetGameState(GameState::Normal);
}

// --- Systems ----------------------------------------------------------------------------------------------

void StateHandler::SetInteractionSystem(bool on) {
  interactionIsOff_ = !on;
  if (on) return;
  // Once the flag is set Tick leaves out UpdateInteractions, so the selected hotspot is dropped
  // here rather than left to that step.
  if (PlayerInteraction* interaction = KickStarter::playerInteraction()) interaction->DeselectHotspot(true);
}

void StateHandler::SetDraggableSystem(bool on) {
  draggablesIsOff_ = !on;
  if (on) return;
  // Tick and FixedTick go on updating drag objects whatever the flag says, so anything the player
  // holds is let go here.
  if (PlayerInput* input = KickStarter::playerInput()) input->LetGo();
}

// --- Registration -----------------------------------------------------------------------------------------

void StateHandler::Register(ArrowPrompt* x) {
  // Kinds that need nothing further on joining are simply added; the overloads that do more are
  // the ones that look at AddOnce's result.
  AddOnce(arrowPrompts_, x);
}
void StateHandler::Unregister(ArrowPrompt* x) {
  RemoveIfPresent(arrowPrompts_, x);
}
void StateHandler::Register(DragBase* x) {
  AddOnce(dragBases_, x);
}
void StateHandler::Unregister(DragBase* x) {
  RemoveIfPresent(dragBases_, x);
}
void StateHandler::Register(Parallax2D* x) {
  AddOnce(parallax2Ds_, x);
}
void StateHandler::Unregister(Parallax2D* x) {
  RemoveIfPresent(parallax2Ds_, x);
}
void StateHandler::Register(Hotspot* x) {
  // The repeated registration at start ends here, so listeners hear of a hotspot once each time it
  // joins.
  if (!AddOnce(hotspots_, x)) return;
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnRegisterHotspot(x, true);
}
void StateHandler::Unregister(Hotspot* x) {
  if (!RemoveIfPresent(hotspots_, x)) return;
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnRegisterHotspot(x, false);
}
void StateHandler::Register(Highlight* x) {
  AddOnce(highlights_, x);
}
void StateHandler::Unregister(Highlight* x) {
  RemoveIfPresent(highlights_, x);
}
void StateHandler::Register(PX_Trigger* x) {
  AddOnce(triggers_, x);
}
void StateHandler::Unregister(PX_Trigger* x) {
  RemoveIfPresent(triggers_, x);
}
void StateHandler::Register(_Camera* x) {
  AddOnce(cameras_, x);
}
void StateHandler::Unregister(_Camera* x) {
  RemoveIfPresent(cameras_, x);
}
void StateHandler::Register(Sound* x) {
  AddOnce(sounds_, x);
}
void StateHandler::Unregister(Sound* x) {
  RemoveIfPresent(sounds_, x);
}
void StateHandler::Register(LimitVisibility* x) {
  AddOnce(limitVisibilitys_, x);
}
void StateHandler::Unregister(LimitVisibility* x) {
  RemoveIfPresent(limitVisibilitys_, x);
}
void StateHandler::Register(Char* x) {
  AddOnce(characters_, x);
}
void StateHandler::Unregister(Char* x) {
  RemoveIfPresent(characters_, x);
}
void StateHandler::Register(FollowSortingMap* x) {
  // No step of the frame walks the followers themselves, so a new one looks up its sorting map on
  // joining.
  if (AddOnce(followSortingMaps_, x)) x->UpdateSortingMap();
}
void StateHandler::Unregister(FollowSortingMap* x) {
  RemoveIfPresent(followSortingMaps_, x);
}
void StateHandler::Register(NavMeshBase* x) {
  // A new navigation mesh is handled alone and gets null, meaning no collection of colliders,
  // whereas IgnoreNavMeshCollisions passes one collection to every registered mesh.
  if (AddOnce(navMeshBases_, x)) x->IgnoreNavMeshCollisions(nullptr);
}
void StateHandler::Unregister(NavMeshBase* x) {
  RemoveIfPresent(navMeshBases_, x);
}
void StateHandler::Register(SortingMap* x) {
  AddOnce(sortingMaps_, x);
}
void StateHandler::Unregister(SortingMap* x) {
  RemoveIfPresent(sortingMaps_, x);
}
void StateHandler::Register(BackgroundCamera* x) {
  // The frame has no step for background cameras, so the rectangle is set on joining.
  if (AddOnce(backgroundCameras_, x)) x->UpdateRect();
}
void StateHandler::Unregister(BackgroundCamera* x) {
  RemoveIfPresent(backgroundCameras_, x);
}
void StateHandler::Register(BackgroundImage* x) {
  AddOnce(backgroundImages_, x);
}
void StateHandler::Unregister(BackgroundImage* x) {
  RemoveIfPresent(backgroundImages_, x);
}
void StateHandler::Register(ConstantID* x) {
  AddOnce(constantIDs_, x);
}
void StateHandler::Unregister(ConstantID* x) {
  RemoveIfPresent(constantIDs_, x);
}

// --- Services ---------------------------------------------------------------------------------------------

void StateHandler::IgnoreNavMeshCollisions() {
  // The loaded scenes' colliders join this collection once the engine has 2D physics.
  const std::vector<Component*> colliders;
  // The collection lives only for this call, so a navigation mesh must not keep the pointer.
  ForEachLive(navMeshBases_, [&](NavMeshBase& navMesh) { navMesh.IgnoreNavMeshCollisions(&colliders); });
}

void StateHandler::UpdateAllMaxVolumes() {
  // Reaches registered sounds only; a disabled one has left the list and is not touched.
  ForEachLive(sounds_, [](Sound& sound) { sound.SetMaxVolume(); });
}

void StateHandler::LimitHotspotsToCamera(_Camera* camera) {
  // A null camera changes nothing: the hotspots keep whatever limit they had.
  if (!camera) return;
  ForEachLive(hotspots_, [&](Hotspot& hotspot) { hotspot.LimitToCamera(camera); });
}

Music* StateHandler::GetMusicEngine() {
  // Made on first request and then reused. A failed attempt leaves the reference empty, so the
  // next call tries again, and a missing template is logged again.
  if (!music_) music_ = MakeEngineFromTemplate<Music>(kMusicEngineTemplate, "Music");
  return music_.Get();
}

Ambience* StateHandler::GetAmbienceEngine() {
  if (!ambience_) ambience_ = MakeEngineFromTemplate<Ambience>(kAmbienceEngineTemplate, "Ambience");
  return ambience_.Get();
}

// Works on its own copy of the record: it writes the flags, lets the other components add their
// parts, and returns the result. The caller's record is unchanged, so the returned one must be
// used.
MainData StateHandler::SaveMainData(MainData mainData) {
  mainData.cursorIsOff = cursorIsOff_;
  mainData.inputIsOff = inputIsOff_;
  mainData.interactionIsOff = interactionIsOff_;
  mainData.menuIsOff = menuIsOff_;
  mainData.movementIsOff = movementIsOff_;
  mainData.cameraIsOff = cameraIsOff_;
  mainData.triggerIsOff = triggerIsOff_;
  mainData.playerIsOff = playerIsOff_;
  // Reads the reference directly instead of calling GetMusicEngine, so that saving does not create
  // an engine. If none was made, the music values in the record stay as they came.
  if (Music* music = music_.Get()) music->SaveMainData(mainData);
  if (Ambience* ambience = ambience_.Get()) ambience->SaveMainData(mainData);
  if (RuntimeObjectives* objectives = KickStarter::runtimeObjectives()) objectives->SaveMainData(mainData);
  if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) languages->SaveMainData(mainData);
  return mainData;
}

void StateHandler::LoadMainData(const MainData& mainData) {
  // The flags are assigned directly, so loading a save with interaction off does not deselect the
  // hotspot as SetInteractionSystem(false) would.
  cursorIsOff_ = mainData.cursorIsOff;
  inputIsOff_ = mainData.inputIsOff;
  interactionIsOff_ = mainData.interactionIsOff;
  menuIsOff_ = mainData.menuIsOff;
  movementIsOff_ = mainData.movementIsOff;
  cameraIsOff_ = mainData.cameraIsOff;
  triggerIsOff_ = mainData.triggerIsOff;
  playerIsOff_ = mainData.playerIsOff;
  // Loading, unlike saving, does create the engines, because the save may hold music or ambience
  // for a run that has not needed either yet.
  if (Music* music = GetMusicEngine()) music->LoadMainData(mainData);
  if (Ambience* ambience = GetAmbienceEngine()) ambience->LoadMainData(mainData);
  if (RuntimeObjectives* objectives = KickStarter::runtimeObjectives()) objectives->LoadMainData(mainData);
  if (RuntimeLanguages* languages = KickStarter::runtimeLanguages()) languages->LoadMainData(mainData);
}

// --- The frame --------------------------------------------------------------------------------------------

const SettingsManager* StateHandler::SettingsIfRunning() const {
  // The common gate of the four frame methods: a null result means no work. Started clears
  // hasGameEngine_ when there are no settings.
  if (isPXDisabled_ || !hasGameEngine_) return nullptr;
  return KickStarter::settingsManager();
}

Char* StateHandler::PlayerToSkip() const {
  // The player stays registered while turned off, and the character walks leave out the address
  // returned here. Null leaves out nobody, as no live character has that address.
  return playerIsOff_ ? KickStarter::player() : nullptr;
}

void StateHandler::Tick() {
  const SettingsManager* settings = SettingsIfRunning();
  if (!settings) return;
  // While a scene loads, the scene objects are left alone and only the loading menus run. The
  // early return also puts off the state report: a change made during loading is announced by the
  // first full Tick afterwards.
  if (KickStarter::IsInLoadingScene() || SceneChangerIsLoading()) {
    if (!menuIsOff_)
      if (PlayerMenus* menus = KickStarter::playerMenus()) menus->UpdateLoadingMenus();
    return;
  }
  // Recorded before any step of this frame can change the state. If the state is Normal here and
  // the input step pauses the game, lastNonPausedState_ still says Normal.
  if (gameState_ != GameState::Paused) lastNonPausedState_ = gameState_;

  // Input goes first so that the cursor, menus and interaction below work with this frame's input.
  // Each flag is tested at its own step, so a system that an earlier step turns off is already
  // skipped in the same frame.
  if (!inputIsOff_) UpdateInputs();
  if (Dialog* dialog = KickStarter::dialog()) dialog->_Update();
  if (PlayerInteraction* interaction = KickStarter::playerInteraction())
    interaction->UpdateInteractionLabel();
  if (!cursorIsOff_) UpdateCursorAndHotspotIcons(*settings);
  if (!menuIsOff_) CheckMenuInput(*settings);
  if (!interactionIsOff_) UpdateInteractions(*settings);
  if (!triggerIsOff_) ForEachLive(triggers_, [](PX_Trigger& trigger) { trigger._Update(); });
  // Menus are updated after interaction and triggers, so that they can show what those steps
  // changed in this frame.
  if (!menuIsOff_)
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->UpdateAllMenus();
  if (ActionListManager* lists = KickStarter::actionListManager()) lists->UpdateActionListManager();
  // Not covered by movementIsOff_, which stops only the player movement step that follows.
  ForEachLive(dragBases_, [](DragBase& drag) { drag.UpdateMovement(); });
  if (!movementIsOff_) UpdateMovements(*settings);
  if (!interactionIsOff_)
    if (PlayerInteraction* interaction = KickStarter::playerInteraction()) interaction->UpdateInventory();
  UpdateSceneObjects();
  // Comes last so that several changes in one frame count as one. Going from Normal to Paused and
  // back to Normal within a Tick reports nothing.
  ReportStateChange(*settings);
}

void StateHandler::UpdateInputs() {
  PlayerInput* input = KickStarter::playerInput();
  if (input) {
    if (gameState_ == GameState::DialogOptions) input->DetectConversationInputs();
    input->UpdateInput();
    // Asked after UpdateInput, so a state change made there already decides whether direct input
    // is read.
    if (IsInGameplay()) input->UpdateDirectInput();
  }
  // Quick-time events stand still during a pause, but they do not depend on there being a player
  // input.
  if (gameState_ != GameState::Paused)
    if (PlayerQTE* qte = KickStarter::playerQTE()) qte->UpdateQTE();
}

void StateHandler::UpdateCursorAndHotspotIcons(const SettingsManager& settings) {
  if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->UpdateCursor();
  const bool hideUnhandled =
      settings.interactionMethod == PX_InteractionMethod::ChooseInteractionThenHotspot &&
      settings.hideUnhandledHotspots;
  const bool icons = settings.hotspotIconDisplay != HotspotIconDisplay::Never;
  const bool iconsInWorld = settings.hotspotDrawing == HotspotDrawing::WorldSpace;
  // Serves as both switch and data for the proximity step: it stays null unless both settings ask
  // for that step and a player exists.
  Player* player = nullptr;
  if (settings.hotspotDetection == HotspotDetection::PlayerVicinity &&
      settings.placeDistantHotspotsOnSeparateLayer)
    player = KickStarter::player();
  // With none of the three jobs to do, the walk over the hotspots is saved.
  if (!hideUnhandled && !icons && !player) return;
  ForEachLive(hotspots_, [&](Hotspot& hotspot) {
    // This return leaves the lambda only: the hidden hotspot gets no icon or proximity update, and
    // the walk goes on with the next one.
    if (hideUnhandled && !hotspot.UpdateUnhandledVisibility()) return;
    if (icons) {
      hotspot.UpdateIcon();
      // Icons in the world are drawn during the update; those in screen space wait for
      // DrawHotspotAndGrabIcons.
      if (iconsInWorld) hotspot.DrawHotspotIcon(true);
    }
    if (player) hotspot.UpdateProximity(player->HotspotDetector());
  });
}

void StateHandler::CheckMenuInput(const SettingsManager& settings) {
  PlayerMenus* menus = KickStarter::playerMenus();
  if (!menus) return;
  menus->CheckForInput();
  // A touch that is doing something reaches the menus before interaction sees it. Checking the keys may
  // have turned the menus off.
  if (menuIsOff_ || settings.inputMethod != InputMethod::TouchScreen) return;
  PlayerInput* input = KickStarter::playerInput();
  // In such a frame the menus are updated twice, here and again in Tick after the triggers.
  if (input && input->GetMouseState() != MouseState::Normal) menus->UpdateAllMenus();
}

void StateHandler::UpdateInteractions(const SettingsManager& settings) {
  if (PlayerInteraction* interaction = KickStarter::playerInteraction()) interaction->UpdateInteraction();
  // Highlights follow the interaction step, so a hotspot selected or dropped there can show it in
  // the same frame.
  ForEachLive(highlights_, [](Highlight& highlight) { highlight._Update(); });
  if (settings.hotspotDetection == HotspotDetection::MouseOver && settings.scaleHighlightWithMouseProximity) {
    // Worked out once, so each hotspot in the walk gets the same answer.
    const bool inGameplay = IsInGameplay();
    ForEachLive(hotspots_, [&](Hotspot& hotspot) { hotspot.SetProximity(inGameplay); });
  }
}

void StateHandler::UpdateMovements(const SettingsManager& settings) {
  PlayerMovement* movement = KickStarter::playerMovement();
  if (!movement) return;
  if (IsInGameplay() && settings.movementMethod != MovementMethod::None) movement->UpdatePlayerMovement();
  // Outside the gameplay test on purpose of order: the first-person camera is updated in cutscenes
  // and conversations too, and even when the movement method is None.
  movement->UpdateFPCamera();
}

// Runs in every game state, Paused included, so the objects themselves must decide what a pause
// means to them.
void StateHandler::UpdateSceneObjects() {
  ForEachLive(limitVisibilitys_, [](LimitVisibility& limit) { limit._Update(); });
  ForEachLive(sounds_, [](Sound& sound) { sound._Update(); });
  Char* skipped = PlayerToSkip();
  ForEachLive(characters_, [&](Char& character) {
    if (&character != skipped) character._Update();
  });
  // Cameras come after the characters, so one that follows a character can use the position
  // reached in this frame.
  if (!cameraIsOff_) ForEachLive(cameras_, [](_Camera& camera) { camera._Update(); });
}

void StateHandler::ReportStateChange(const SettingsManager& settings) {
  // A listener may change the state again; that change is reported next frame.
  const GameState previous = previousUpdateState_;
  const GameState current = gameState_;
  previousUpdateState_ = current;
  if (previous == current) return;

  // The event carries the old state only. Since the new one is already stored, a listener that
  // sets Cutscene while Normal to Paused is being reported causes a second report, Paused to
  // Cutscene, in the next full Tick.
  if (EventManager* events = KickStarter::eventManager()) events->Call_OnChangeGameState(previous);
  if (settings.movementMethod == MovementMethod::FirstPerson &&
      (IsInGameplay() || (current == GameState::DialogOptions && settings.useFPCamDuringConversations))) {
    if (MainCamera* camera = KickStarter::mainCamera()) camera->SetFirstPerson();
  }
  // The engine's audio listener is un-paused here (game time running, state not Paused) once it has one.
  PlayerMenus* menus = KickStarter::playerMenus();
  if (!menus) return;
  // Only entering or leaving a cutscene switches the UI; Normal to DialogOptions takes neither
  // branch. Cutscene to Paused counts as leaving, so the UI is made interactive for the pause.
  if (current == GameState::Cutscene)
    menus->MakeUINonInteractive();
  else if (previous == GameState::Cutscene)
    menus->MakeUIInteractive();
}

void StateHandler::LateTick() {
  // Stops in the loading scene only. A scene changer that is busy loading does not hold this step
  // back as it does in Tick.
  if (!SettingsIfRunning() || KickStarter::IsInLoadingScene()) return;
  Char* skipped = PlayerToSkip();
  ForEachLive(characters_, [&](Char& character) {
    if (&character != skipped) character._LateUpdate();
  });
  if (!cameraIsOff_)
    if (MainCamera* camera = KickStarter::mainCamera()) camera->_LateUpdate();
  // Placed after the main camera's late update, so the offsets can follow where the camera ends up
  // in this frame.
  ForEachLive(parallax2Ds_, [](Parallax2D& parallax) { parallax.UpdateOffset(); });
  ForEachLive(sortingMaps_, [](SortingMap& map) { map.UpdateSimilarFollowers(); });
  if (Dialog* dialog = KickStarter::dialog()) dialog->_LateUpdate();
}

void StateHandler::FixedTick() {
  // Neither loading nor the on/off flags for input and movement are tested here; of the flags,
  // only the one for the player has an effect.
  if (!SettingsIfRunning()) return;
  Char* skipped = PlayerToSkip();
  ForEachLive(characters_, [&](Char& character) {
    if (&character != skipped) character._FixedUpdate();
  });
  ForEachLive(dragBases_, [](DragBase& drag) { drag._FixedUpdate(); });
  if (PlayerInput* input = KickStarter::playerInput()) input->_FixedUpdate();
}

// --- Drawing ----------------------------------------------------------------------------------------------

void StateHandler::Draw() {
  const SettingsManager* settings = SettingsIfRunning();
  if (!settings) return;
  // Drawn ahead of the loading test, so the debug window is available while a scene loads too.
  StatusBox::DrawDebugWindow();
  const bool inLoadingScene = KickStarter::IsInLoadingScene();
  if (inLoadingScene || SceneChangerIsLoading()) {
    DrawWhileLoading(inLoadingScene);
    return;
  }
  // The order decides what covers what: icons first, then input aids and menus, and the cursor and
  // camera effects at the end.
  if (!cursorIsOff_) DrawHotspotAndGrabIcons(*settings);
  if (!inputIsOff_) DrawInput();
  if (!menuIsOff_)
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->DrawMenus();
  DrawCursorAndCamera();
}

void StateHandler::DrawWhileLoading(bool inLoadingScene) {
  // Null stands for both a missing camera and cameras turned off, so the steps below need to test
  // one pointer only.
  MainCamera* camera = cameraIsOff_ ? nullptr : KickStarter::mainCamera();
  // The loading scene has a camera of its own and no fade.
  if (camera && !inLoadingScene) camera->DrawCameraFade();
  // The loading menus are drawn after the fade so that they stay visible over it. In a normal
  // frame the fade comes after the menus and covers them.
  if (!menuIsOff_)
    if (PlayerMenus* menus = KickStarter::playerMenus()) menus->DrawLoadingMenus();
  if (camera) camera->DrawBorders();
}

void StateHandler::DrawHotspotAndGrabIcons(const SettingsManager& settings) {
  // A save's screenshot shows the scene without icons.
  SaveSystem* saves = KickStarter::saveSystem();
  if (saves && saves->IsTakingSaveScreenshot()) return;
  if (settings.hotspotIconDisplay != HotspotIconDisplay::Never &&
      settings.hotspotDrawing == HotspotDrawing::ScreenSpace)
    ForEachLive(hotspots_, [](Hotspot& hotspot) { hotspot.DrawHotspotIcon(false); });
  // Grab icons appear in gameplay only, while hotspot icons do not depend on the game state.
  if (IsInGameplay()) ForEachLive(dragBases_, [](DragBase& drag) { drag.DrawGrabIcon(); });
}

void StateHandler::DrawInput() {
  if (PlayerInput* input = KickStarter::playerInput()) {
    if (gameState_ == GameState::DialogOptions) input->DetectConversationNumerics();
    input->DrawDragLine();
  }
  // Arrow prompts need no player input component, but turning input off hides them, since Draw
  // then skips this whole method.
  ForEachLive(arrowPrompts_, [](ArrowPrompt& arrows) { arrows.DrawArrows(); });
}

void StateHandler::DrawCursorAndCamera() {
  if (!cursorIsOff_) {
    const CursorManager* cursorManager = KickStarter::cursorManager();
    // With any other rendering mode nothing is drawn for the cursor here, though Tick still
    // updates it.
    if (cursorManager && cursorManager->cursorRendering == CursorRendering::Software)
      if (PlayerCursor* cursor = KickStarter::playerCursor()) cursor->DrawCursor();
  }
  if (cameraIsOff_) return;
  if (MainCamera* camera = KickStarter::mainCamera()) {
    // The fade goes over the menus and the cursor, and the borders go over the fade, so they stay
    // visible when the picture is faded out.
    camera->DrawCameraFade();
    camera->DrawBorders();
  }
}

}  // namespace PX
