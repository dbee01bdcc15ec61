/*
 * Runs a real StateHandler in an engine that records its rendering, and checks which framework
 * calls it makes, in what order, and how it moves between game states. Recording subclasses
 * override the methods the handler calls and write "label.Call" into one shared journal in place
 * of the real work. The fixture wires them up through KickStarter, runs the world one pass at a
 * time and compares the journal with reference lists for gameplay. A component stays silent until
 * it is given the journal, so when it gets it decides what a test can see.
 */
#include "px/core/StateHandler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/world/TypeRegistry.h"
#include "platform/world/World.h"
#include "px/audio/Ambience.h"
#include "px/audio/Music.h"
#include "px/audio/Sound.h"
#include "px/camera/BackgroundCamera.h"
#include "px/camera/LimitVisibility.h"
#include "px/camera/MainCamera.h"
#include "px/camera/Parallax2D.h"
#include "px/camera/_Camera.h"
#include "px/characters/FollowSortingMap.h"
#include "px/characters/NPC.h"
#include "px/characters/NavMeshBase.h"
#include "px/characters/Player.h"
#include "px/characters/PlayerMovement.h"
#include "px/characters/SortingMap.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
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
#include "px/persistence/LevelStorage.h"
#include "px/persistence/Options.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/actions/ActionComment.h"
#include "px/speech/Dialog.h"
#include "px/speech/RuntimeLanguages.h"
#include "support/TempDir.h"

namespace PX {
namespace {

using Journal = std::vector<std::string>;

// Every recording component writes "label.Call" into the test's journal.
struct Recorder {
  // Points at the fixture's journal and is not owned. It stays null until Add or a test sets it,
  // and Note skips the entry while it is null.
  Journal* journal = nullptr;
  std::string label;
  void Note(const std::string& call) const {
    if (journal) journal->push_back(label + "." + call);
  }
};

// Puts the enumerator's name into journal entries, so that an expected entry can be written as
// plain text, such as "events.OnChangeGameState(Normal)".
std::string StateName(GameState state) {
  return std::string(Platform::EnumName(state));
}

// --- Scene components ---------------------------------------------------------------------------------

class RecInput : public PlayerInput, public Recorder {
  PX_TYPE(RecInput, PlayerInput)
  MouseState mouseState = MouseState::Normal;
  // Seen through IsInConversation when the caller asks for pending conversations too. With
  // alsoPending false the answer is false whatever this holds, so the restoring test also shows
  // which question the handler asks.
  bool inConversation = false;
  void DetectConversationInputs() override { Note("DetectConversationInputs"); }
  void UpdateInput() override { Note("UpdateInput"); }
  void UpdateDirectInput() override { Note("UpdateDirectInput"); }
  void _FixedUpdate() override { Note("_FixedUpdate"); }
  void DetectConversationNumerics() override { Note("DetectConversationNumerics"); }
  void DrawDragLine() override { Note("DrawDragLine"); }
  MouseState GetMouseState() const override { return mouseState; }
  bool IsInConversation(bool alsoPending) const override { return alsoPending && inConversation; }
  void LetGo() override { Note("LetGo"); }
};

class RecInteraction : public PlayerInteraction, public Recorder {
  PX_TYPE(RecInteraction, PlayerInteraction)
  bool preInteraction = false;
  void UpdateInteractionLabel() override { Note("UpdateInteractionLabel"); }
  void UpdateInteraction() override { Note("UpdateInteraction"); }
  void UpdateInventory() override { Note("UpdateInventory"); }
  // The flag becomes part of the entry, so a test that expects "DeselectHotspot(instant)" fails if
  // the handler asks for a gradual deselection.
  void DeselectHotspot(bool isInstant) override {
    Note(isInstant ? "DeselectHotspot(instant)" : "DeselectHotspot");
  }
  bool InPreInteractionCutscene() const override { return preInteraction; }
};

class RecCursor : public PlayerCursor, public Recorder {
  PX_TYPE(RecCursor, PlayerCursor)
  void UpdateCursor() override { Note("UpdateCursor"); }
  void DrawCursor() override { Note("DrawCursor"); }
};

class RecQTE : public PlayerQTE, public Recorder {
  PX_TYPE(RecQTE, PlayerQTE)
  void UpdateQTE() override { Note("UpdateQTE"); }
};

class RecDialog : public Dialog, public Recorder {
  PX_TYPE(RecDialog, Dialog)
  void _Update() override { Note("_Update"); }
  void _LateUpdate() override { Note("_LateUpdate"); }
};

class RecLists : public ActionListManager, public Recorder {
  PX_TYPE(RecLists, ActionListManager)
  bool blocked = false;
  // Runs after the entry is written, in the middle of the tick. A test uses it to change the game
  // state at a known point, after the menus have updated and before the characters and cameras do.
  std::function<void()> onUpdate;
  void UpdateActionListManager() override {
    Note("UpdateActionListManager");
    if (onUpdate) onUpdate();
  }
  // Ignores which action is asked about: a test sets `blocked` to stand for any running list that
  // holds up gameplay.
  bool IsGameplayBlocked(const Action*, bool) const override { return blocked; }
};

class RecMovement : public PlayerMovement, public Recorder {
  PX_TYPE(RecMovement, PlayerMovement)
  void UpdatePlayerMovement() override { Note("UpdatePlayerMovement"); }
  void UpdateFPCamera() override { Note("UpdateFPCamera"); }
};

// Journals the hub's events as the state handler raises them through the real EventManager.
class RecEvents : public EventManager, public Recorder {
  PX_TYPE(RecEvents, EventManager)
  void Enabled() override {
    // Listens to the same hub that the handler raises its events on, so the entries show what any
    // subscriber would get. The exit event is journalled as OnChangeGameState with the state being
    // left: going from Normal to Cutscene writes "OnChangeGameState(Normal)".
    PXEvents& events = Events();
    subscriptions_.push_back(events.OnExitGameState.Subscribe(
        [this](GameState oldState) { Note("OnChangeGameState(" + StateName(oldState) + ")"); }));
    // Joining and leaving share one entry name and differ in the trailing true or false. The
    // hotspot's object name is included, so it must still be readable while the event runs.
    subscriptions_.push_back(events.OnRegisterHotspot.Subscribe(
        [this](Hotspot* hotspot) { Note("OnRegisterHotspot(" + hotspot->Name() + ", true)"); }));
    subscriptions_.push_back(events.OnUnregisterHotspot.Subscribe(
        [this](Hotspot* hotspot) { Note("OnRegisterHotspot(" + hotspot->Name() + ", false)"); }));
  }
  // The callbacks capture `this`, so the subscriptions are dropped as soon as the component is
  // disabled.
  void Disabled() override { subscriptions_.clear(); }

 private:
  std::vector<Platform::Subscription> subscriptions_;
};

class RecLocalVariables : public LocalVariables, public Recorder {
  PX_TYPE(RecLocalVariables, LocalVariables)
  void OnStart() override { Note("OnStart"); }
};

// --- Run-wide components ------------------------------------------------------------------------------

class RecMenus : public PlayerMenus, public Recorder {
  PX_TYPE(RecMenus, PlayerMenus)
  bool pauseMenuOn = false;
  void OnStart() override { Note("OnStart"); }
  void UpdateLoadingMenus() override { Note("UpdateLoadingMenus"); }
  void CheckForInput() override { Note("CheckForInput"); }
  void UpdateAllMenus() override { Note("UpdateAllMenus"); }
  void DrawLoadingMenus() override { Note("DrawLoadingMenus"); }
  void DrawMenus() override { Note("DrawMenus"); }
  void MakeUINonInteractive() override { Note("MakeUINonInteractive"); }
  void MakeUIInteractive() override { Note("MakeUIInteractive"); }
  // Gives the same answer whichever menu is passed to be left out. EndCutscene is tested with both
  // values of the field, since it chooses between pausing and going back to play.
  bool ArePauseMenusOn(const Menu*) const override { return pauseMenuOn; }
};

class RecSceneChanger : public SceneChanger, public Recorder {
  PX_TYPE(RecSceneChanger, SceneChanger)
  bool loading = false;
  void OnAwake() override { Note("OnAwake"); }
  bool IsLoading() const override { return loading; }
};

class RecLanguages : public RuntimeLanguages, public Recorder {
  PX_TYPE(RecLanguages, RuntimeLanguages)
  void OnAwake() override { Note("OnAwake"); }
};
class RecOptions : public Options, public Recorder {
  PX_TYPE(RecOptions, Options)
  void OnStart() override { Note("OnStart"); }
};
class RecLevelStorage : public LevelStorage, public Recorder {
  PX_TYPE(RecLevelStorage, LevelStorage)
  void OnAwake() override { Note("OnAwake"); }
};
class RecVariables : public RuntimeVariables, public Recorder {
  PX_TYPE(RecVariables, RuntimeVariables)
  void OnStart() override { Note("OnStart"); }
};
class RecInventory : public RuntimeInventory, public Recorder {
  PX_TYPE(RecInventory, RuntimeInventory)
  void OnStart() override { Note("OnStart"); }
};
class RecDocuments : public RuntimeDocuments, public Recorder {
  PX_TYPE(RecDocuments, RuntimeDocuments)
  void OnStart() override { Note("OnStart"); }
};
class RecObjectives : public RuntimeObjectives, public Recorder {
  // Leaves the data untouched and does not call the base class, so the switches the handler stores
  // in MainData reach the tests unchanged by objectives.
  PX_TYPE(RecObjectives, RuntimeObjectives)
  void SaveMainData(MainData&) override { Note("SaveMainData"); }
  void LoadMainData(const MainData&) override { Note("LoadMainData"); }
};
// Made from templates, so they note nothing without a journal; the test hands them one.
class RecMusic : public Music, public Recorder {
  PX_TYPE(RecMusic, Music)
  void SaveMainData(MainData&) override { Note("SaveMainData"); }
  void LoadMainData(const MainData&) override { Note("LoadMainData"); }
};
class RecAmbience : public Ambience, public Recorder {
  PX_TYPE(RecAmbience, Ambience)
  void SaveMainData(MainData&) override { Note("SaveMainData"); }
  void LoadMainData(const MainData&) override { Note("LoadMainData"); }
};

// --- The camera and the registered scene objects --------------------------------------------------------

class RecMainCamera : public MainCamera, public Recorder {
  PX_TYPE(RecMainCamera, MainCamera)
  // Notes the state it finds, to show that it is told before the state changes.
  void CancelPauseGame() override {
    Note("CancelPauseGame(in " + StateName(KickStarter::stateHandler()->GetGameState()) + ")");
  }
  void PauseGame(bool canWait) override { Note(canWait ? "PauseGame(true)" : "PauseGame(false)"); }
  void SetFirstPerson() override { Note("SetFirstPerson"); }
  void _LateUpdate() override { Note("_LateUpdate"); }
  void DrawCameraFade() override { Note("DrawCameraFade"); }
  void DrawBorders() override { Note("DrawBorders"); }
};

class RecHotspot : public Hotspot, public Recorder {
  // `handled` is what UpdateUnhandledVisibility answers. While it is true the handler goes on to
  // the icon and proximity steps for this hotspot; false stops it after the visibility step.
  PX_TYPE(RecHotspot, Hotspot)
  bool handled = true;
  bool UpdateUnhandledVisibility() override {
    Note("UpdateUnhandledVisibility");
    return handled;
  }
  bool UpdateIcon() override {
    Note("UpdateIcon");
    return true;
  }
  void DrawHotspotIcon(bool inWorldSpace) override {
    Note(inWorldSpace ? "DrawHotspotIcon(world)" : "DrawHotspotIcon(screen)");
  }
  void UpdateProximity(DetectHotspots*) override { Note("UpdateProximity"); }
  // The argument tells whether the game is in gameplay. The handler makes this call during
  // cutscenes too, with false, so the entry has to show the value and not just the call.
  void SetProximity(bool isGameplay) override {
    Note(isGameplay ? "SetProximity(true)" : "SetProximity(false)");
  }
  void LimitToCamera(_Camera* camera) override { Note("LimitToCamera(" + camera->Name() + ")"); }
};

class RecHighlight : public Highlight, public Recorder {
  PX_TYPE(RecHighlight, Highlight)
  void _Update() override { Note("_Update"); }
};
class RecTrigger : public PX_Trigger, public Recorder {
  PX_TYPE(RecTrigger, PX_Trigger)
  void _Update() override { Note("_Update"); }
};
class RecDrag : public DragBase, public Recorder {
  PX_TYPE(RecDrag, DragBase)
  void UpdateMovement() override { Note("UpdateMovement"); }
  void _FixedUpdate() override { Note("_FixedUpdate"); }
  void DrawGrabIcon() override { Note("DrawGrabIcon"); }
};
class RecLimit : public LimitVisibility, public Recorder {
  PX_TYPE(RecLimit, LimitVisibility)
  void _Update() override { Note("_Update"); }
};
class RecSound : public Sound, public Recorder {
  PX_TYPE(RecSound, Sound)
  void _Update() override { Note("_Update"); }
  void SetMaxVolume() override { Note("SetMaxVolume"); }
};
class RecNPC : public NPC, public Recorder {
  PX_TYPE(RecNPC, NPC)
  std::function<void()> onUpdate;
  // Notes first and then runs the hook, so "npc._Update" is in the journal even when the hook
  // disables another character in the same walk over the list.
  void _Update() override {
    Note("_Update");
    if (onUpdate) onUpdate();
  }
  void _LateUpdate() override { Note("_LateUpdate"); }
  void _FixedUpdate() override { Note("_FixedUpdate"); }
};
class RecPlayer : public Player, public Recorder {
  PX_TYPE(RecPlayer, Player)
  void _Update() override { Note("_Update"); }
  void _LateUpdate() override { Note("_LateUpdate"); }
  void _FixedUpdate() override { Note("_FixedUpdate"); }
};
class RecGameCamera : public _Camera, public Recorder {
  PX_TYPE(RecGameCamera, _Camera)
  void _Update() override { Note("_Update"); }
};
class RecParallax : public Parallax2D, public Recorder {
  PX_TYPE(RecParallax, Parallax2D)
  void UpdateOffset() override { Note("UpdateOffset"); }
};
class RecSortingMap : public SortingMap, public Recorder {
  PX_TYPE(RecSortingMap, SortingMap)
  void UpdateSimilarFollowers() override { Note("UpdateSimilarFollowers"); }
};
class RecArrows : public ArrowPrompt, public Recorder {
  PX_TYPE(RecArrows, ArrowPrompt)
  void DrawArrows() override { Note("DrawArrows"); }
};
class RecFollower : public FollowSortingMap, public Recorder {
  PX_TYPE(RecFollower, FollowSortingMap)
  void UpdateSortingMap() override { Note("UpdateSortingMap"); }
};
class RecNavMesh : public NavMeshBase, public Recorder {
  PX_TYPE(RecNavMesh, NavMeshBase)
  void IgnoreNavMeshCollisions(const std::vector<Component*>* colliders) override {
    // A null pointer and an empty list are different calls here. An area that joins gets null and
    // writes "(none)", while the handler's own IgnoreNavMeshCollisions passes a list, which writes
    // "(0 colliders)" when it is empty.
    Note(colliders ? "IgnoreNavMeshCollisions(" + std::to_string(colliders->size()) + " colliders)"
                   : "IgnoreNavMeshCollisions(none)");
  }
};
class RecBackgroundCamera : public BackgroundCamera, public Recorder {
  PX_TYPE(RecBackgroundCamera, BackgroundCamera)
  void UpdateRect() override { Note("UpdateRect"); }
};

// What a frame of the reference set-up does in gameplay, pass by pass (hotspot icons drawn in the world).
const Journal kTick = {
    "input.UpdateInput",
    "input.UpdateDirectInput",
    "qte.UpdateQTE",
    "dialog._Update",
    "interaction.UpdateInteractionLabel",
    "cursor.UpdateCursor",
    "hotspot.UpdateUnhandledVisibility",
    "hotspot.UpdateIcon",
    "hotspot.DrawHotspotIcon(world)",
    "hotspot.UpdateProximity",
    "menus.CheckForInput",
    "menus.UpdateAllMenus",  // early, for the touch that is doing something
    "interaction.UpdateInteraction",
    "highlight._Update",
    "trigger._Update",
    "menus.UpdateAllMenus",
    "lists.UpdateActionListManager",
    "drag.UpdateMovement",
    "movement.UpdatePlayerMovement",
    "movement.UpdateFPCamera",
    "interaction.UpdateInventory",
    "limit._Update",
    "sound._Update",
    "npc._Update",
    "player._Update",
    "gamecam._Update",
};
// Characters move first, then the main camera, and the parallax and sorting steps come after the
// camera. These entries don't depend on the hotspot settings, so the same list serves the cases
// with a scene changer that is loading.
const Journal kLateTick = {"npc._LateUpdate",
                           "player._LateUpdate",
                           "camera._LateUpdate",
                           "parallax.UpdateOffset",
                           "sorting.UpdateSimilarFollowers",
                           "dialog._LateUpdate"};
// Characters come before draggables here, and input is last. The guard test expects this same list
// while a scene is loading, when most steps of the tick are left out.
const Journal kFixedTick = {"npc._FixedUpdate", "player._FixedUpdate", "drag._FixedUpdate",
                            "input._FixedUpdate"};
// Holds no hotspot icon, because the reference set-up draws icons in the world during the tick.
// With screen drawing the icon entry comes in front of these. The cursor is drawn over the menus,
// and the camera's fade and borders come last.
const Journal kDraw = {"drag.DrawGrabIcon", "input.DrawDragLine",    "arrows.DrawArrows", "menus.DrawMenus",
                       "cursor.DrawCursor", "camera.DrawCameraFade", "camera.DrawBorders"};

// Builds a small game with one recorder for each kind of object the handler serves. Tests change
// settings or fields on the recorders, run a pass and read the journal. The reference lists above
// hold for the state the constructor leaves: gameplay, every system on, touch input with a click
// under way.
class StateHandlerTest : public ::testing::Test {
 protected:
  StateHandlerTest() {
    // Everything the frame can do is switched on.
    settings.interactionMethod = PX_InteractionMethod::ChooseInteractionThenHotspot;
    // Lets the handler call UpdateUnhandledVisibility, whose answer then decides on the remaining
    // hotspot steps. The tick test relies on this step coming before the icon.
    settings.hideUnhandledHotspots = true;
    settings.hotspotIconDisplay = HotspotIconDisplay::Always;
    settings.hotspotDrawing = HotspotDrawing::WorldSpace;
    settings.hotspotDetection = HotspotDetection::PlayerVicinity;
    settings.placeDistantHotspotsOnSeparateLayer = true;
    // Together with the SingleClick set on the input below, this brings in the early menu update:
    // kTick holds "menus.UpdateAllMenus" twice. With mouse and keyboard it comes once.
    settings.inputMethod = InputMethod::TouchScreen;
    // KickStarter is given the address of the fixture's own settings, so a test that changes a
    // field of `settings` changes what the handler reads in its next pass. No second call is
    // needed after a change.
    KickStarter::SetSettingsManager(&settings);
    KickStarter::SetCursorManager(&cursors);

    // The handler shares this object with the menus and the scene changer, the components that
    // last for the whole run. They are added before SetPersistentEngine is called, and the game
    // engine object with its per-scene components comes afterwards.
    Object& persistent = World().CreateObject("PersistentEngine");
    handler = persistent.AddComponent<StateHandler>();
    menus = Add<RecMenus>(persistent, "menus");
    changer = Add<RecSceneChanger>(persistent, "changer");
    KickStarter::SetPersistentEngine();

    Object& gameEngine = World().CreateObject("GameEngine");
    input = Add<RecInput>(gameEngine, "input");
    input->mouseState = MouseState::SingleClick;
    interaction = Add<RecInteraction>(gameEngine, "interaction");
    Add<RecCursor>(gameEngine, "cursor");
    Add<RecQTE>(gameEngine, "qte");
    Add<RecDialog>(gameEngine, "dialog");
    lists = Add<RecLists>(gameEngine, "lists");
    Add<RecMovement>(gameEngine, "movement");
    Add<RecEvents>(gameEngine, "events");
    // Added without a recorder, since no test looks for calls on it.
    gameEngine.AddComponent<SceneSettings>();
    KickStarter::SetGameEngine(&gameEngine);
    camera = Place<RecMainCamera>("camera");

    // The order of placing matters for kinds that share a list. The npc joins before the player,
    // so each pass serves the npc first, and the test that disables the player from the npc's
    // update depends on that.
    hotspot = Place<RecHotspot>("hotspot");
    Place<RecHighlight>("highlight");
    Place<RecTrigger>("trigger");
    Place<RecDrag>("drag");
    Place<RecLimit>("limit");
    Place<RecSound>("sound");
    npc = Place<RecNPC>("npc");
    player = Place<RecPlayer>("player");
    gameCamera = Place<RecGameCamera>("gamecam");
    Place<RecParallax>("parallax");
    Place<RecSortingMap>("sorting");
    Place<RecArrows>("arrows");

    // Without this the passes do nothing at all, as the "no game engine" case shows. The pending
    // starts are then run and the journal emptied, so that calls made while setting up don't
    // appear in a test's first comparison.
    handler->RegisterWithGameEngine();
    World().RunPendingStarts();
    journal.clear();
  }

  Platform::World& World() { return engine.GetWorld(); }
  Platform::Clock& Clock() { return engine.GetClock(); }

  template <class T>
  T* Add(Object& object, const char* label) {
    // The journal is handed over after AddComponent returns. On an active object, anything the
    // component does while it is being added therefore goes unnoted; Place avoids this by adding
    // to an inactive object.
    T* component = object.AddComponent<T>();
    component->journal = &journal;
    component->label = label;
    return component;
  }
  // On an object of its own, enabled once it can write, so what it does as it joins is noted.
  template <class T>
  T* Place(const char* label) {
    Object& object = World().CreateObject(label);
    // Keeps the component from joining the handler while its journal is still null. Switching the
    // object on afterwards gives the entries of joining, such as "events.OnRegisterHotspot(door,
    // true)".
    object.SetActive(false);
    T* component = Add<T>(object, label);
    object.SetActive(true);
    return component;
  }

  // Takes a member pointer to one of the world's passes, so all four share this code. The journal
  // is emptied first, so the result holds the calls of this pass alone. The entries also stay in
  // `journal`, which a later direct check on it must allow for.
  Journal Pass(void (Platform::World::*pass)()) {
    journal.clear();
    (World().*pass)();
    return journal;
  }
  Journal Tick() { return Pass(&Platform::World::RunTicks); }
  Journal Draw() { return Pass(&Platform::World::RunDraws); }
  // The four passes, in the order the journal lists them.
  Journal Frame() {
    Journal all;
    for (auto pass : {&Platform::World::RunTicks, &Platform::World::RunLateTicks,
                      &Platform::World::RunFixedTicks, &Platform::World::RunDraws}) {
      // Pass empties the journal each time it runs, so the entries are gathered in `all` as the
      // passes go by.
      Journal part = Pass(pass);
      all.insert(all.end(), part.begin(), part.end());
    }
    // Leaves nothing behind for a test that reads `journal` directly after a frame.
    journal.clear();
    return all;
  }
  // Sets the state and lets a frame report it, so the next frame starts from it.
  void Settle(GameState state) {
    // The frame uses up the change report and the calls that come with it. Without it, the next
    // tick would also hold the step into `state`, such as MakeUINonInteractive on the way into a
    // cutscene, and a test could not tell it from the change it wants to see.
    handler->SetGameState(state);
    Frame();
  }

  Journal journal;  // outlives the world, whose components write into it
  // Declared before the engine, which uses its path as the data root, so the directory is
  // destroyed after the engine. Tests write templates into it while the engine is running.
  PX::Test::TempDir dir;
  Platform::Engine engine{
      Platform::EngineConfig{.dataRoot = dir.Path(), .render = Platform::RenderMode::Recording}};
  SettingsManager settings;
  CursorManager cursors;

  // These point at components that the world owns. The constructor fills them in, and they are
  // valid while their objects exist.
  StateHandler* handler = nullptr;
  RecMenus* menus = nullptr;
  RecSceneChanger* changer = nullptr;
  RecInput* input = nullptr;
  RecInteraction* interaction = nullptr;
  RecLists* lists = nullptr;
  RecMainCamera* camera = nullptr;
  RecHotspot* hotspot = nullptr;
  RecNPC* npc = nullptr;
  RecPlayer* player = nullptr;
  RecGameCamera* gameCamera = nullptr;
};

// Works on its own copy and takes out every occurrence of a listed entry. Naming
// "menus.UpdateAllMenus" once therefore removes both of a tick's menu updates. The order of what
// is left does not change, so the result can be compared with a whole frame.
Journal Without(Journal journal, const Journal& removed) {
  std::erase_if(journal, [&](const std::string& entry) {
    return std::find(removed.begin(), removed.end(), entry) != removed.end();
  });
  return journal;
}

// Compares whole entries, arguments included: looking for "hotspot.SetProximity(true)" does not
// find a call made with false.
bool Has(const Journal& journal, const std::string& entry) {
  return std::find(journal.begin(), journal.end(), entry) != journal.end();
}

// --- The passes -----------------------------------------------------------------------------------------

TEST_F(StateHandlerTest, EachPassCallsTheFrameworkInItsFixedOrder) {
  EXPECT_EQ(Tick(), kTick);
  EXPECT_EQ(Pass(&Platform::World::RunLateTicks), kLateTick);
  EXPECT_EQ(Pass(&Platform::World::RunFixedTicks), kFixedTick);
  EXPECT_EQ(Draw(), kDraw);

  // Moves the icon from one pass to another: its entry leaves the tick and becomes the first of
  // the drawing pass.
  settings.hotspotDrawing = HotspotDrawing::ScreenSpace;
  Journal tick = Tick();
  EXPECT_FALSE(Has(tick, "hotspot.DrawHotspotIcon(world)"));
  EXPECT_EQ(Draw().front(), "hotspot.DrawHotspotIcon(screen)") << "screen icons come first, under the cursor";
}

TEST_F(StateHandlerTest, HotspotStepsFollowTheSettings) {
  // The recorder now answers that the hotspot is unhandled. The visibility step itself must still
  // run, because its answer is what ends the work on this hotspot.
  hotspot->handled = false;
  Journal tick = Tick();
  EXPECT_TRUE(Has(tick, "hotspot.UpdateUnhandledVisibility"));
  EXPECT_FALSE(Has(tick, "hotspot.UpdateIcon")) << "a hidden unhandled hotspot gets nothing more";
  EXPECT_FALSE(Has(tick, "hotspot.UpdateProximity"));

  hotspot->handled = true;
  settings.hotspotIconDisplay = HotspotIconDisplay::Never;
  settings.hotspotDetection = HotspotDetection::MouseOver;
  // With detection no longer by player vicinity, UpdateProximity drops out and this setting brings
  // in SetProximity instead. It is expected after the highlights have updated, which the
  // comparison of positions below checks.
  settings.scaleHighlightWithMouseProximity = true;
  tick = Tick();
  EXPECT_FALSE(Has(tick, "hotspot.UpdateIcon"));
  EXPECT_FALSE(Has(tick, "hotspot.UpdateProximity"));
  ASSERT_TRUE(Has(tick, "hotspot.SetProximity(true)"));
  EXPECT_LT(std::find(tick.begin(), tick.end(), "highlight._Update"),
            std::find(tick.begin(), tick.end(), "hotspot.SetProximity(true)"));
  // The step is not skipped outside gameplay: it still runs and passes false.
  Settle(GameState::Cutscene);
  EXPECT_TRUE(Has(Tick(), "hotspot.SetProximity(false)"));

  settings.inputMethod = InputMethod::MouseAndKeyboard;
  EXPECT_EQ(std::count(kTick.begin(), kTick.end(), "menus.UpdateAllMenus"), 2);
  tick = Tick();
  EXPECT_EQ(std::count(tick.begin(), tick.end(), "menus.UpdateAllMenus"), 1)
      << "only touches update menus early";
}

TEST_F(StateHandlerTest, StepsThatDependOnTheGameState) {
  // `present` and `absent` are looked up in a whole frame, so a row can name steps of any pass,
  // such as the drag icon from the drawing pass. Order is not checked here. A null `configure`
  // leaves the reference settings as they are.
  struct Case {
    const char* name;
    GameState state;
    std::function<void(SettingsManager&)> configure;
    Journal present;
    Journal absent;
  };
  const Case cases[] = {
      {"conversation options",
       GameState::DialogOptions,
       nullptr,
       {"input.DetectConversationInputs", "input.DetectConversationNumerics", "qte.UpdateQTE"},
       {"input.UpdateDirectInput", "movement.UpdatePlayerMovement", "drag.DrawGrabIcon"}},
      {"conversation options with gameplay",
       GameState::DialogOptions,
       [](SettingsManager& s) { s.allowGameplayDuringConversations = true; },
       {"input.DetectConversationInputs", "input.UpdateDirectInput", "movement.UpdatePlayerMovement",
        "drag.DrawGrabIcon"},
       {}},
      {"paused",
       GameState::Paused,
       nullptr,
       {"input.UpdateInput", "movement.UpdateFPCamera"},
       {"qte.UpdateQTE", "input.UpdateDirectInput", "input.DetectConversationInputs"}},
      {"cutscene",
       GameState::Cutscene,
       nullptr,
       {"qte.UpdateQTE", "movement.UpdateFPCamera"},
       {"input.UpdateDirectInput", "movement.UpdatePlayerMovement", "input.DetectConversationNumerics"}},
      {"no movement method",
       GameState::Normal,
       [](SettingsManager& s) { s.movementMethod = MovementMethod::None; },
       {"input.UpdateDirectInput", "movement.UpdateFPCamera"},
       {"movement.UpdatePlayerMovement"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A copy is put back by assignment at the end, so `settings` keeps its address and
    // KickStarter's pointer to it stays good. Each row thus starts from the reference settings.
    SettingsManager saved = settings;
    if (c.configure) c.configure(settings);
    // The first frame reports the change of state and its entries are dropped; the next one is
    // judged. The row's settings are already in place for both.
    Settle(c.state);
    Journal frame = Frame();
    for (const std::string& entry : c.present) EXPECT_TRUE(Has(frame, entry)) << entry;
    for (const std::string& entry : c.absent) EXPECT_FALSE(Has(frame, entry)) << entry;
    settings = saved;
  }
}

TEST_F(StateHandlerTest, EachSystemSwitchLeavesOutExactlyItsSteps) {
  settings.hotspotDrawing = HotspotDrawing::ScreenSpace;  // so the drawing pass draws hotspot icons too
  const Journal all = Frame();
  ASSERT_TRUE(Has(all, "hotspot.DrawHotspotIcon(screen)"));

  // Each row names a switch and the entries that vanish from a frame when it is off. An empty
  // list, as for the draggables, means that the frame must stay exactly the same; that switch
  // shows its effect in CanInteractWithDraggables and in letting go of what is held.
  struct Case {
    const char* name;
    void (StateHandler::*set)(bool);
    Journal leftOut;
  };
  const Case cases[] = {
      {"cursor",
       &StateHandler::SetCursorSystem,
       {"cursor.UpdateCursor", "hotspot.UpdateUnhandledVisibility", "hotspot.UpdateIcon",
        "hotspot.UpdateProximity", "hotspot.DrawHotspotIcon(screen)", "drag.DrawGrabIcon",
        "cursor.DrawCursor"}},
      {"input",
       &StateHandler::SetInputSystem,
       {"input.UpdateInput", "input.UpdateDirectInput", "qte.UpdateQTE", "input.DrawDragLine",
        "arrows.DrawArrows"}},
      {"interaction",
       &StateHandler::SetInteractionSystem,
       {"interaction.UpdateInteraction", "highlight._Update", "interaction.UpdateInventory"}},
      {"draggables", &StateHandler::SetDraggableSystem, {}},
      {"menu",
       &StateHandler::SetMenuSystem,
       {"menus.CheckForInput", "menus.UpdateAllMenus", "menus.DrawMenus"}},
      {"movement",
       &StateHandler::SetMovementSystem,
       {"movement.UpdatePlayerMovement", "movement.UpdateFPCamera"}},
      {"camera",
       &StateHandler::SetCameraSystem,
       {"gamecam._Update", "camera._LateUpdate", "camera.DrawCameraFade", "camera.DrawBorders"}},
      {"trigger", &StateHandler::SetTriggerSystem, {"trigger._Update"}},
      {"player",
       &StateHandler::SetPlayerSystem,
       {"player._Update", "player._LateUpdate", "player._FixedUpdate"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Turning the interaction or draggables switch off writes an entry at once, which is not part
    // of a frame, so the journal is emptied before the frame runs.
    std::invoke(c.set, handler, false);
    journal.clear();
    // Compares complete frames, so the row fails both when a listed step still runs and when a
    // step that is not listed disappears or moves.
    EXPECT_EQ(Frame(), Without(all, c.leftOut));
    std::invoke(c.set, handler, true);
  }
}

TEST_F(StateHandlerTest, GuardsAndScenesBeingLoaded) {
  const Journal nothing;
  // Each row gives the full journal expected from each of the four passes. `arrange` runs once,
  // and the passes then follow in the same order as the members below it.
  struct Case {
    const char* name;
    std::function<void()> arrange;
    Journal tick;
    Journal late;
    Journal fixed;
    Journal draw;
  };
  const Case cases[] = {
      {"framework off", [this] { handler->SetPXState(false); }, nothing, nothing, nothing, nothing},
      {"no game engine", [this] { handler->UnregisterWithGameEngine(); }, nothing, nothing, nothing, nothing},
      {"no settings", [] { KickStarter::SetSettingsManager(nullptr); }, nothing, nothing, nothing, nothing},
      {"scene changer loading",
       [this] { changer->loading = true; },
       {"menus.UpdateLoadingMenus"},
       kLateTick,
       kFixedTick,
       {"camera.DrawCameraFade", "menus.DrawLoadingMenus", "camera.DrawBorders"}},
      {"scene changer loading, menus off",
       [this] {
         // The loading menus belong to the menu switch as well, so both their update and their
         // drawing drop out. The fade and the borders are still drawn, as they go with the camera
         // switch.
         changer->loading = true;
         handler->SetMenuSystem(false);
       },
       nothing,
       kLateTick,
       kFixedTick,
       {"camera.DrawCameraFade", "camera.DrawBorders"}},
      {"loading scene",
       [this] {
         settings.useLoadingScreen = true;  // the active scene is build number 0, the loading scene
       },
       {"menus.UpdateLoadingMenus"},
       nothing,
       kFixedTick,
       {"menus.DrawLoadingMenus", "camera.DrawBorders"}},
      {"loading scene, cameras off",
       [this] {
         // Compared with the row before, the borders go too. The loading menus stay, since the
         // menu switch is still on.
         settings.useLoadingScreen = true;
         handler->SetCameraSystem(false);
       },
       {"menus.UpdateLoadingMenus"},
       nothing,
       kFixedTick,
       {"menus.DrawLoadingMenus"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    c.arrange();
    EXPECT_EQ(Tick(), c.tick);
    EXPECT_EQ(Pass(&Platform::World::RunLateTicks), c.late);
    EXPECT_EQ(Pass(&Platform::World::RunFixedTicks), c.fixed);
    EXPECT_EQ(Draw(), c.draw);
    // Back to the reference set-up.
    handler->SetPXState(true);
    // Undoes the "no game engine" row. The whole reference set-up is restored after each row,
    // whichever part it changed, so a new row that changes something else needs its own line here.
    handler->RegisterWithGameEngine();
    handler->SetMenuSystem(true);
    handler->SetCameraSystem(true);
    KickStarter::SetSettingsManager(&settings);
    settings.useLoadingScreen = false;
    changer->loading = false;
  }
}

TEST_F(StateHandlerTest, AnObjectDisabledDuringAWalkIsNotServedAgain) {
  npc->onUpdate = [&] { player->SetEnabled(false); };  // the player comes after the npc in the list
  // The player is disabled after the pass has begun but before its turn, so it must be missing
  // from this very tick and not just from the next one.
  EXPECT_FALSE(Has(Tick(), "player._Update"));
  EXPECT_FALSE(Has(Frame(), "player._LateUpdate"));
  // Two characters were placed, and disabling the player takes it off the list, which leaves the
  // npc.
  EXPECT_EQ(handler->Characters().Size(), 1u);
}

// --- Game state -------------------------------------------------------------------------------------------

TEST_F(StateHandlerTest, StateChangeIsReportedOnceAfterAllUpdatesWithThePreviousState) {
  // Sets two states within one update. The tick must report a single change, from Normal, which
  // was the state when the frame began; the passing Cutscene is not reported.
  lists->onUpdate = [&] {
    handler->SetGameState(GameState::Cutscene);
    handler->SetGameState(GameState::DialogOptions);
  };
  Journal tick = Tick();
  // Taken away so that the second tick below does not set the states again and report another
  // change.
  lists->onUpdate = nullptr;
  ASSERT_EQ(std::count(tick.begin(), tick.end(), "events.OnChangeGameState(Normal)"), 1)
      << ::testing::PrintToString(tick);
  // "gamecam._Update" is the last entry of kTick, so coming after it means that the report follows
  // all the updates.
  EXPECT_GT(std::find(tick.begin(), tick.end(), "events.OnChangeGameState(Normal)"),
            std::find(tick.begin(), tick.end(), "gamecam._Update"));
  EXPECT_FALSE(handler->HasGameStateChanged());
  EXPECT_FALSE(Has(Tick(), "events.OnChangeGameState(DialogOptions)")) << "nothing changed since";
}

TEST_F(StateHandlerTest, MenusStopTakingClicksDuringCutscenesOnly) {
  // The menus are told on the way into a cutscene and on the way out of one, whatever the other
  // state is. A change between two other states, such as Normal to DialogOptions, expects neither
  // call.
  struct Case {
    GameState from, to;
    bool nonInteractive, interactive;
  };
  const Case cases[] = {
      {GameState::Normal, GameState::Cutscene, true, false},
      {GameState::Cutscene, GameState::Paused, false, true},
      {GameState::Normal, GameState::DialogOptions, false, false},
      {GameState::Cutscene, GameState::Normal, false, true},
      {GameState::Paused, GameState::Cutscene, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StateName(c.from) + " -> " + StateName(c.to));
    // Reaching the starting state may itself change the menus. That happens in a frame whose
    // entries are dropped, so the tick below shows just the step from `from` to `to`.
    Settle(c.from);
    handler->SetGameState(c.to);
    Journal tick = Tick();
    EXPECT_EQ(Has(tick, "menus.MakeUINonInteractive"), c.nonInteractive);
    EXPECT_EQ(Has(tick, "menus.MakeUIInteractive"), c.interactive);
  }
}

TEST_F(StateHandlerTest, FirstPersonCameraReturnsWithGameplay) {
  settings.movementMethod = MovementMethod::FirstPerson;
  // Going back to Normal brings the first-person camera back. Entering a conversation does so when
  // useFPCamDuringConversations is on, and entering a cutscene does not, even with that setting
  // on.
  struct Case {
    GameState from, to;
    bool useInConversations, firstPerson;
  };
  const Case cases[] = {
      {GameState::Cutscene, GameState::Normal, false, true},
      {GameState::Normal, GameState::DialogOptions, true, true},
      {GameState::Normal, GameState::DialogOptions, false, false},
      {GameState::Normal, GameState::Cutscene, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StateName(c.from) + " -> " + StateName(c.to));
    settings.useFPCamDuringConversations = c.useInConversations;
    Settle(c.from);
    handler->SetGameState(c.to);
    EXPECT_EQ(Has(Tick(), "camera.SetFirstPerson"), c.firstPerson);
  }
}

TEST_F(StateHandlerTest, StateQueriesFollowTheFrameworkSwitch) {
  // The last three members are the expected answers. With the framework on, a conversation counts
  // as gameplay when the setting allows it and otherwise as none of the three. With it off, each
  // query answers false in whatever state the game is.
  struct Case {
    GameState state;
    bool allowGameplayInConversations, enabled;
    bool gameplay, cutscene, paused;
  };
  const Case cases[] = {
      {GameState::Normal, false, true, true, false, false},
      {GameState::DialogOptions, false, true, false, false, false},
      {GameState::DialogOptions, true, true, true, false, false},
      {GameState::Cutscene, true, true, false, true, false},
      {GameState::Paused, true, true, false, false, true},
      {GameState::Normal, false, false, false, false, false},
      {GameState::DialogOptions, true, false, false, false, false},
      {GameState::Cutscene, false, false, false, false, false},
      {GameState::Paused, false, false, false, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(StateName(c.state) + (c.allowGameplayInConversations ? " allow" : "") +
                 (c.enabled ? "" : " off"));
    // No frame runs in this test: the queries answer from the current state, settings and switch
    // at the moment they are called.
    handler->SetGameState(c.state);
    settings.allowGameplayDuringConversations = c.allowGameplayInConversations;
    handler->SetPXState(c.enabled);
    EXPECT_EQ(handler->IsInGameplay(), c.gameplay);
    EXPECT_EQ(handler->IsInCutscene(), c.cutscene);
    EXPECT_EQ(handler->IsPaused(), c.paused);
  }
}

TEST_F(StateHandlerTest, FrameRemembersTheLastStateThatWasNotPaused) {
  Settle(GameState::DialogOptions);
  Settle(GameState::Paused);
  // The paused frame did not overwrite the remembered state, so it is still DialogOptions from the
  // frame before.
  EXPECT_EQ(handler->GetLastNonPausedState(), GameState::DialogOptions);
  // Set without running a frame, so the handler has not yet dealt with the step from Paused to
  // Normal, and both questions below answer true. After the next frame, Normal becomes the
  // remembered state and the answer turns false.
  handler->SetGameState(GameState::Normal);
  EXPECT_TRUE(handler->HasGameStateChanged());
  EXPECT_TRUE(handler->UnpausedLastFrame());
  Frame();
  EXPECT_FALSE(handler->UnpausedLastFrame());
  EXPECT_EQ(handler->GetLastNonPausedState(), GameState::Normal);
}

TEST_F(StateHandlerTest, SettingTheStateCancelsAPendingPauseFirst) {
  handler->SetGameState(GameState::Cutscene);
  // The entry holds the state the camera finds when it is called. "Normal" shows that the call
  // comes before the new state is stored; in the other order it would read "in Cutscene".
  EXPECT_EQ(journal, (Journal{"camera.CancelPauseGame(in Normal)"}));
}

TEST_F(StateHandlerTest, RestoringWorksTheStateOutFromWhatRuns) {
  // Rows with more than one cause show which wins: walking to a hotspot or a blocking list gives
  // Cutscene even while a conversation is going on. DialogOptions needs a conversation with
  // nothing blocking, and Normal needs none of them.
  struct Case {
    const char* name;
    bool preInteraction, blocked, scripted, conversation;
    GameState expected;
  };
  const Case cases[] = {
      {"nothing running", false, false, false, false, GameState::Normal},
      {"conversation", false, false, false, true, GameState::DialogOptions},
      {"walking to a hotspot", true, false, false, true, GameState::Cutscene},
      {"a list blocks gameplay", false, true, false, true, GameState::Cutscene},
      {"scripted cutscene", false, false, true, false, GameState::Cutscene},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All three fields are set for each row, so nothing carries over from the row before.
    interaction->preInteraction = c.preInteraction;
    lists->blocked = c.blocked;
    input->inConversation = c.conversation;
    if (c.scripted) handler->StartCutscene();
    // The restore has to move away from Paused. As no frame runs here, the remembered state does
    // not follow the rows, so the differing results come from what is running, not from that
    // memory.
    handler->SetGameState(GameState::Paused);
    handler->RestoreLastNonPausedState();
    EXPECT_EQ(handler->GetGameState(), c.expected);
    handler->AfterLoad();  // clears the scripted cutscene
  }
}

TEST_F(StateHandlerTest, RestoringResumesStoppedTimeAtTheInputsTimeScale) {
  // Set to a value other than 1 so that the two outcomes can be told apart: a clock running at 1
  // stays at 1, and a stopped clock goes from 0 to 0.5.
  input->timeScale = 0.5f;
  Clock().SetTimeScale(1.0f);
  handler->RestoreLastNonPausedState();
  EXPECT_EQ(Clock().TimeScale(), 1.0f) << "running time is left alone";
  Clock().SetTimeScale(0.0f);
  handler->RestoreLastNonPausedState();
  EXPECT_EQ(Clock().TimeScale(), 0.5f);
}

TEST_F(StateHandlerTest, ScriptedCutsceneEndsIntoAPauseMenuOrBackToPlay) {
  handler->StartCutscene();
  EXPECT_TRUE(handler->IsInScriptedCutscene());
  EXPECT_EQ(handler->GetGameState(), GameState::Cutscene);

  menus->pauseMenuOn = true;
  // Drops whatever starting the cutscene noted. What remains is the work of EndCutscene, and the
  // missing CancelPauseGame entry shows that the state was not set again.
  journal.clear();
  handler->EndCutscene();
  EXPECT_FALSE(handler->IsInScriptedCutscene());
  EXPECT_EQ(journal, (Journal{"camera.PauseGame(false)"})) << "the camera pauses; the state is not restored";

  menus->pauseMenuOn = false;
  handler->StartCutscene();
  // With no pause menu on, the state is worked out afresh. Nothing blocks gameplay in the fixture,
  // so it comes out as Normal.
  handler->EndCutscene();
  EXPECT_EQ(handler->GetGameState(), GameState::Normal);
}

// --- Switches
// -----------------------------------------------------------------------------------------------

TEST_F(StateHandlerTest, TurningInteractionOrDraggingOffLetsGoOfWhatIsHeld) {
  handler->SetInteractionSystem(true);
  handler->SetDraggableSystem(true);
  // Switching on, even when already on, must not touch what the player holds or points at.
  EXPECT_TRUE(journal.empty());
  handler->SetInteractionSystem(false);
  handler->SetDraggableSystem(false);
  // Each switch has its own effect: interaction deselects the hotspot at once, and dragging makes
  // the input let go.
  EXPECT_EQ(journal, (Journal{"interaction.DeselectHotspot(instant)", "input.LetGo"}));
  EXPECT_FALSE(handler->CanInteract());
  EXPECT_FALSE(handler->CanInteractWithDraggables());
}

TEST_F(StateHandlerTest, SavingKeepsEightSwitchesButNotTheDraggablesOne) {
  // The saved fields have the opposite sense to the setters: calling set(false) is stored as true
  // in the matching "IsOff" field.
  struct Case {
    void (StateHandler::*set)(bool);
    bool MainData::*field;
  };
  const Case cases[] = {
      {&StateHandler::SetCursorSystem, &MainData::cursorIsOff},
      {&StateHandler::SetInputSystem, &MainData::inputIsOff},
      {&StateHandler::SetInteractionSystem, &MainData::interactionIsOff},
      {&StateHandler::SetMenuSystem, &MainData::menuIsOff},
      {&StateHandler::SetMovementSystem, &MainData::movementIsOff},
      {&StateHandler::SetCameraSystem, &MainData::cameraIsOff},
      {&StateHandler::SetTriggerSystem, &MainData::triggerIsOff},
      {&StateHandler::SetPlayerSystem, &MainData::playerIsOff},
  };
  Platform::LogCapture log;  // loading makes the music engines, whose templates this data lacks
  for (const Case& c : cases) {
    std::invoke(c.set, handler, false);
    MainData saved = handler->SaveMainData({});
    // Switched back on before loading, so the field can come out true again only if LoadMainData
    // turned the system off.
    std::invoke(c.set, handler, true);
    // Looks at all the fields, so a setter that reaches the wrong field or a second one is caught
    // as well as one that is not saved.
    for (const Case& other : cases) EXPECT_EQ(saved.*(other.field), other.field == c.field);

    handler->LoadMainData(saved);
    // The switches are read back by saving once more, which gives the state after loading in the
    // same form as before.
    MainData again = handler->SaveMainData({});
    for (const Case& other : cases)
      EXPECT_EQ(again.*(other.field), other.field == c.field) << "after loading";
    // Empty data has no system marked as off, so loading it turns the switch on again for the next
    // row.
    handler->LoadMainData({});
  }
  handler->SetDraggableSystem(false);
  MainData saved = handler->SaveMainData({});
  for (const Case& c : cases) EXPECT_FALSE(saved.*(c.field));
  handler->LoadMainData({});
  EXPECT_FALSE(handler->CanInteractWithDraggables()) << "loading leaves the draggables switch alone";
}

TEST_F(StateHandlerTest, SaveDataGoesThroughMusicAmbienceAndObjectives) {
  auto& types = Platform::Runtime::Current().Types();
  // The templates written below name their components by type, so the recording types have to be
  // registered before the handler makes an engine from them.
  types.Register<RecMusic>();
  types.Register<RecAmbience>();
  dir.Write("templates/MusicEngine.json", R"({"name": "MusicEngine", "components": [{"type": "RecMusic"}]})");
  dir.Write("templates/AmbienceEngine.json",
            R"({"name": "AmbienceEngine", "components": [{"type": "RecAmbience"}]})");
  // Added by hand to the persistent object, with its journal at once, which is why it already
  // shows up in the first save while the engines don't.
  Add<RecObjectives>(*KickStarter::persistentEngine(), "objectives");

  handler->SaveMainData({});
  EXPECT_EQ(journal, (Journal{"objectives.SaveMainData"})) << "engines not made yet are not made to save";

  // Loading does make the music and ambience engines. They have no journal yet, so their part in
  // this first load leaves no entry.
  handler->LoadMainData({});
  // The casts hold because the templates written above name the recording types.
  auto* music = static_cast<RecMusic*>(handler->GetMusicEngine());
  auto* ambience = static_cast<RecAmbience*>(handler->GetAmbienceEngine());
  ASSERT_TRUE(music && ambience);
  music->journal = ambience->journal = &journal;
  music->label = "music";
  ambience->label = "ambience";
  // Removes the objectives entry left by the first load. The two calls below are then seen in
  // full, with the same order for loading and for saving: music, ambience, objectives.
  journal.clear();
  handler->LoadMainData({});
  handler->SaveMainData({});
  EXPECT_EQ(journal, (Journal{"music.LoadMainData", "ambience.LoadMainData", "objectives.LoadMainData",
                              "music.SaveMainData", "ambience.SaveMainData", "objectives.SaveMainData"}));
}

// --- Registration
// --------------------------------------------------------------------------------------------

TEST_F(StateHandlerTest, ObjectsJoinWhenEnabledOnceAndLeaveWhenDisabled) {
  RecHotspot* door = Place<RecHotspot>("door");
  World().RunPendingStarts();  // starting registers again: ignored
  // The fixture's own hotspot and the new door.
  EXPECT_EQ(handler->Hotspots().Size(), 2u);
  EXPECT_EQ(journal, (Journal{"events.OnRegisterHotspot(door, true)"}));

  // Registering a second time and unregistering null are both ignored, and the size stays at 2.
  // The cast picks the Hotspot overload, which a bare nullptr could not do.
  handler->Register(door);
  handler->Unregister(static_cast<Hotspot*>(nullptr));
  EXPECT_EQ(handler->Hotspots().Size(), 2u);

  journal.clear();
  // Disabling is enough to leave the list and raise the event. The call that follows finds nothing
  // to remove, so it must not raise a second one.
  door->SetEnabled(false);
  handler->Unregister(door);  // no longer there: nothing
  EXPECT_EQ(journal, (Journal{"events.OnRegisterHotspot(door, false)"}));
  EXPECT_FALSE(handler->Hotspots().Contains(door));

  door->SetEnabled(true);
  EXPECT_TRUE(handler->Hotspots().Contains(door));
  // Destroying an enabled hotspot takes it off the list too, which leaves the fixture's own. The
  // npc and the player, kept in another list, are not affected.
  World().DestroyNow(door->GetObject());
  EXPECT_EQ(handler->Hotspots().Size(), 1u);
  EXPECT_EQ(handler->Characters().Size(), 2u);
}

TEST_F(StateHandlerTest, SomeKindsGetReadyAsTheyJoin) {
  // `entry` is the whole journal expected after the object joins and starts, so a second call on
  // registering again would fail the row.
  struct Case {
    const char* name;
    std::function<void()> place;
    std::string entry;
  };
  const Case cases[] = {
      {"sorting-map follower", [this] { Place<RecFollower>("follower"); }, "follower.UpdateSortingMap"},
      {"walkable area", [this] { Place<RecNavMesh>("navmesh"); }, "navmesh.IgnoreNavMeshCollisions(none)"},
      {"background camera", [this] { Place<RecBackgroundCamera>("bgcam"); }, "bgcam.UpdateRect"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    journal.clear();
    c.place();
    World().RunPendingStarts();
    EXPECT_EQ(journal, (Journal{c.entry})) << "once, though it registers twice";
  }
  // The fixture places no object of these kinds, so the one counted is the one placed above,
  // listed once despite registering twice.
  EXPECT_EQ(handler->FollowSortingMaps().Size(), 1u);
  EXPECT_EQ(handler->BackgroundCameras().Size(), 1u);
}

TEST_F(StateHandlerTest, ServicesReachEveryRegisteredObject) {
  Place<RecNavMesh>("navmesh");
  journal.clear();
  handler->IgnoreNavMeshCollisions();
  handler->UpdateAllMaxVolumes();
  // A null camera is ignored: it leaves no entry, and the expected journal holds the call for
  // "gamecam" alone.
  handler->LimitHotspotsToCamera(nullptr);
  handler->LimitHotspotsToCamera(gameCamera);
  EXPECT_EQ(journal, (Journal{"navmesh.IgnoreNavMeshCollisions(0 colliders)", "sound.SetMaxVolume",
                              "hotspot.LimitToCamera(gamecam)"}));
}

// --- Start-up
// --------------------------------------------------------------------------------------------------

TEST_F(StateHandlerTest, AwakeningStartsTheRunWideComponentsInOrder) {
  Object& persistent = *KickStarter::persistentEngine();
  Add<RecLanguages>(persistent, "languages");
  Add<RecOptions>(persistent, "options");
  Add<RecLevelStorage>(persistent, "storage");
  Add<RecVariables>(persistent, "variables");
  Add<RecInventory>(persistent, "inventory");
  Add<RecDocuments>(persistent, "documents");
  Add<RecLocalVariables>(*KickStarter::gameEngine(), "local");
  // Time is stopped and a scripted cutscene begun beforehand, so that the checks below show
  // OnAwake resetting both and not just finding them at their usual values.
  Clock().SetTimeScale(0.0f);
  handler->StartCutscene();
  journal.clear();

  handler->OnAwake();
  // The order does not follow the objects: the local variables sit on the game engine but start
  // between the options and the scene changer, which are on the persistent object. The menus come
  // last, after the variables, inventory and documents have started.
  EXPECT_EQ(journal, (Journal{"languages.OnAwake", "options.OnStart", "local.OnStart", "changer.OnAwake",
                              "storage.OnAwake", "variables.OnStart", "inventory.OnStart",
                              "documents.OnStart", "menus.OnStart"}));
  EXPECT_EQ(Clock().TimeScale(), 1.0f);
  EXPECT_FALSE(handler->IsInScriptedCutscene());
  EXPECT_TRUE(persistent.GetScene().IsPersistentSet());
}

TEST_F(StateHandlerTest, WithoutSettingsTheFrameWorkStaysOff) {
  KickStarter::SetSettingsManager(nullptr);
  Object& other = World().CreateObject("OtherEngine");
  // The settings are already gone when this handler is created, unlike the fixture's own. Its
  // registration with the game engine must not take hold, neither at the call nor when its pending
  // start runs.
  StateHandler* second = other.AddComponent<StateHandler>();
  second->RegisterWithGameEngine();
  World().RunPendingStarts();
  EXPECT_FALSE(second->HasGameEngine());
}

TEST_F(StateHandlerTest, GameStartListRunsOncePerRunUntilAllowedAgain) {
  std::vector<const ActionListAsset*> ran;
  // Records which asset begins and checks that it starts at its first action. The handle is kept
  // in a local so that the subscription lasts for the whole test.
  Platform::Subscription begun = EventManager::Events().OnBeginActionList.Subscribe(
      [&](ActionList*, const ActionListAsset* asset, int start, bool) {
        EXPECT_EQ(start, 0);
        ran.push_back(asset);
      });
  handler->GetObject().AddComponent<ActionListAssetManager>();
  // Lives on the test's stack and is referred to by address from the settings, so `ran` can be
  // compared with &intro.
  ActionListAsset intro;
  intro.name = "Intro";
  intro.actions.push_back(ActionComment::CreateNew("ran", PXLogType::No));
  settings.actionListOnStart = AssetRef<ActionListAsset>(&intro, "actionlists/Intro");

  EXPECT_TRUE(handler->PlayGlobalOnStart());
  EXPECT_FALSE(handler->PlayGlobalOnStart()) << "the next scene of the run";
  // Gives the run its chance back, and the list runs a second time; `ran` therefore holds the
  // asset twice although the call was made three times.
  handler->CanGlobalOnStart();
  EXPECT_TRUE(handler->PlayGlobalOnStart());
  EXPECT_EQ(ran, (std::vector<const ActionListAsset*>{&intro, &intro}));

  handler->CanGlobalOnStart();
  // Asking with no list to run still uses up the chance. Putting the list back afterwards does not
  // help until CanGlobalOnStart is called again.
  settings.actionListOnStart = AssetRef<ActionListAsset>();
  EXPECT_FALSE(handler->PlayGlobalOnStart()) << "no list to run";
  settings.actionListOnStart = AssetRef<ActionListAsset>(&intro, "actionlists/Intro");
  EXPECT_FALSE(handler->PlayGlobalOnStart()) << "the run's chance has been used";
}

TEST_F(StateHandlerTest, MusicEngineIsMadeFromItsTemplateOnce) {
  {
    Platform::LogCapture log;
    EXPECT_EQ(handler->GetMusicEngine(), nullptr);
    // Stops the test here if nothing was logged, since the next line reads the first entry.
    ASSERT_EQ(log.Count(Platform::LogLevel::Error), 1);
    EXPECT_EQ(log.Entries()[0].text.rfind("Cannot find MusicEngine", 0), 0u) << log.Entries()[0].text;
  }
  Platform::Runtime::Current().Types().Register<RecMusic>();
  // The earlier failure is not remembered: once the template is there, the same call succeeds. The
  // name in it differs on purpose from the expected one, to show that the handler names the object
  // "MusicEngine" itself.
  dir.Write("templates/MusicEngine.json", R"({"name": "Anything", "components": [{"type": "RecMusic"}]})");
  Music* music = handler->GetMusicEngine();
  ASSERT_NE(music, nullptr);
  EXPECT_EQ(music->GetObject().Name(), "MusicEngine");
  EXPECT_TRUE(music->GetObject().GetScene().IsPersistentSet());
  // Asking again gives the engine already made, and the count below confirms that the world holds
  // no second one.
  EXPECT_EQ(handler->GetMusicEngine(), music);
  EXPECT_EQ(World().FindAll<Music>().size(), 1u);
}

}  // namespace
}  // namespace PX
