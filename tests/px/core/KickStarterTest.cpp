/*
 * Starts a game from in-memory data files and checks what start-up finds, creates, reports and
 * keeps. Tests change the fixture's files first and then call Start, since start-up reads them.
 * After that they look at the engines, managers, player and camera through KickStarter's static
 * accessors and at the captured log. Later tests load a second scene to see what survives the
 * change, and the last ones check log filtering and the lookup of the main camera in worlds they
 * build themselves.
 */
#include "px/core/KickStarter.h"

#include <gtest/gtest.h>

#include "../scripting/ListWorld.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Camera.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/characters/Player.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInput.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/actions/ActionComment.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// The log is declared after the game, so it is built after it and stops capturing before the game
// is torn down.
class KickStarterTest : public ::testing::Test {
 protected:
  PX::Test::GameFixture game;
  LogCapture log;

  bool Logged(LogLevel level, const std::string& text) const { return log.Contains(level, text); }
};

// This is the baseline for the tests below: with the fixture's files unchanged nothing is logged
// as a warning or error, so a message in another test comes from what that test altered.
TEST_F(KickStarterTest, CompleteSceneStartsQuietlyAndFindsEverything) {
  game.Start();
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
  ASSERT_NE(KickStarter::settingsManager(), nullptr);
  EXPECT_EQ(KickStarter::settingsManager()->movementMethod, MovementMethod::None);
  ASSERT_NE(KickStarter::stateHandler(), nullptr);
  EXPECT_TRUE(KickStarter::stateHandler()->HasGameEngine());
  // The persistent engine lives in the world's persistent set and not in the loaded scene, which
  // lets it outlast a scene change.
  EXPECT_EQ(&KickStarter::persistentEngine()->GetScene(), &game.GetEngine().GetWorld().PersistentSet());
  EXPECT_EQ(KickStarter::persistentEngine()->Name(), "PersistentEngine");
  EXPECT_EQ(KickStarter::gameEngine()->Name(), "GameEngine");
  EXPECT_NE(KickStarter::playerInput(), nullptr);
  EXPECT_NE(KickStarter::mainCamera(), nullptr);
  EXPECT_NE(KickStarter::CameraMain(), nullptr);
  EXPECT_EQ(KickStarter::menuPreview(), nullptr) << "a component the game engine object lacks";
}

// One way to damage the fixture's files, with the message and level it must lead to. The texts are
// plain pointers, so whatever they point to has to outlive the case.
struct MissingPiece {
  const char* file;         // left out (or replaced, when `replacement` is set)
  const char* replacement;  // nullptr: the file is left out
  const char* message;
  LogLevel level;
};

TEST_F(KickStarterTest, EachMissingPieceIsReportedAndStartUpGoesOn) {
  // The cases hold only c_str() pointers into these three strings, so the strings must stay alive
  // and unchanged until the loop is done.
  const std::string noCamera = R"({"objects": [{"template": "GameEngine"}]})";
  // Here an object has the tag but not the component, which must be told apart from having no
  // tagged object, as the two call for different messages.
  const std::string cameraWithoutComponent =
      R"({"objects": [{"template": "GameEngine"}, {"name": "Cam", "tag": "MainCamera"}]})";
  // The engine object has a MultiSceneChecker but no KickStarter. Compare the scene holding only a
  // lamp, further down, which is expected to log no error at all.
  const std::string noKickStarter =
      R"({"objects": [{"name": "Engine", "components": [{"type": "MultiSceneChecker"}]},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}]}]})";
  const std::vector<MissingPiece> cases = {
      {"References.json", nullptr,
       "No References object found. Please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/SceneManager.json", nullptr,
       "No Scene Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/SettingsManager.json", nullptr,
       "No Settings Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/ActionsManager.json", nullptr,
       "No Actions Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/InventoryManager.json", nullptr,
       "No Inventory Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/VariablesManager.json", nullptr,
       "No Variables Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/SpeechManager.json", nullptr,
       "No Speech Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/CursorManager.json", nullptr,
       "No Cursor Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"managers/MenuManager.json", nullptr,
       "No Menu Manager found - please set one using the main Pennatrix window", LogLevel::Error},
      {"scenes/Study.json", noCamera.c_str(),
       "No MainCamera found - please click 'Organise room objects' in the Scene Manager to create one.",
       LogLevel::Error},
      {"scenes/Study.json", cameraWithoutComponent.c_str(), "MainCamera has no MainCamera component.",
       LogLevel::Error},
      {"scenes/Study.json", noKickStarter.c_str(), "No KickStarter component found in the scene!",
       LogLevel::Error},
      {"templates/PersistentEngine.json", nullptr, "Could not create PersistentEngine", LogLevel::Warning},
      {"templates/PersistentEngine.json", R"({"components": []})",
       "Could not find StateHandler component on the PersistentEngine - is one attached?", LogLevel::Warning},
  };
  for (const auto& c : cases) {
    // Declared before the fixture, so that it exists when the fixture is built and is destroyed
    // after it.
    Platform::Runtime fresh;  // each case is a run of its own
    PX::Test::GameFixture broken;
    // A replaced file still loads but lacks something inside; an erased one cannot be found at
    // all. Both PersistentEngine cases expect only a warning, unlike the managers.
    if (c.replacement)
      broken.files[c.file] = c.replacement;
    else
      broken.files.erase(c.file);
    // A new capture for each case, in place before Start, sees the start-up messages and cannot be
    // satisfied by a message from an earlier case.
    LogCapture capture;
    broken.Start();
    EXPECT_TRUE(capture.Contains(c.level, c.message)) << "without " << c.file << ":\n" << capture.Joined();
  }
}

// A scene with no game engine is allowed: the accessors for scene components return null and no
// error is logged, so callers must be ready for null.
TEST_F(KickStarterTest, SceneWithoutGameEngineHasNoSceneComponents) {
  game.files["scenes/Study.json"] = R"({"objects": [{"name": "Lamp"}]})";
  game.Start();
  EXPECT_EQ(KickStarter::gameEngine(), nullptr);
  EXPECT_EQ(KickStarter::playerInput(), nullptr);
  EXPECT_EQ(KickStarter::eventManager(), nullptr);
  EXPECT_EQ(KickStarter::kickStarter(), nullptr);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST_F(KickStarterTest, LoadingSceneStartsOnlyThePersistentEngine) {
  // The loading scene can be picked by build index or by name, and both settings must select the
  // same scene. Each also lists a default player with a template, which an ordinary start would
  // create.
  const char* settings[] = {
      R"({"useLoadingScreen": true, "loadingSceneIs": "Number", "loadingScene": 2,
                                "players": [{"ID": 0, "playerObject": "Detective"}]})",
      R"({"useLoadingScreen": true, "loadingSceneIs": "Name", "loadingSceneName": "Loading",
                                "players": [{"ID": 0, "playerObject": "Detective"}]})"};
  for (const char* s : settings) {
    Platform::Runtime fresh;
    PX::Test::GameFixture loading;
    loading.files["managers/SettingsManager.json"] = s;
    loading.files["templates/Detective.json"] = R"({"components": [{"type": "Player"}]})";
    LogCapture capture;
    // Build index 2 is the Loading scene; elsewhere in these tests Study is 0, Hall is 1 and
    // Cellar is 3.
    loading.Start(2);
    EXPECT_TRUE(capture.Contains(
        LogLevel::Info, "Bypassing regular PX startup because the current scene is the 'Loading' scene."))
        << s;
    EXPECT_NE(KickStarter::persistentEngine(), nullptr);
    // The Detective template exists, so a null player shows that start-up was cut short and not
    // that there was nothing to make a player from.
    EXPECT_EQ(KickStarter::player(), nullptr) << "the loading scene makes no player";
  }
}

// An object named after the template with "(Clone)" added counts as a leftover and is replaced,
// while one bearing the template's plain name is accepted as it is. Study holds the first kind and
// Hall the second.
TEST_F(KickStarterTest, StrayTemplateCloneIsDestroyedAndTemplateNamedPlayerStays) {
  game.files["managers/SettingsManager.json"] = R"({"players": [{"ID": 0, "playerObject": "Detective"}]})";
  game.files["templates/Detective.json"] = R"({"components": [{"type": "Player"}]})";
  // The raw string needs its own delimiter because the name ends in a bracket followed by a quote,
  // which would close a plain raw string early.
  game.files["scenes/Study.json"] = R"json({"objects": [{"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}]},
      {"name": "Detective(Clone)", "components": [{"type": "Player"}]}]})json";
  game.files["scenes/Hall.json"] = R"({"objects": [{"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}]},
      {"name": "Detective", "components": [{"type": "Player"}]}]})";
  game.Start(0);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Found a stray copy of the default Player ('Detective(Clone)')"));
  ASSERT_NE(KickStarter::player(), nullptr);
  EXPECT_EQ(KickStarter::player()->Name(), "Detective") << "replaced by a player made from the template";
  // The replacement takes the ID of its entry in the settings, here 0.
  EXPECT_EQ(KickStarter::player()->ID, 0);

  // Study has already logged the stray copy warning, so without clearing the log the check after
  // loading Hall would find the old message.
  log.Clear();
  game.GetEngine().Scenes().Load(1);
  EXPECT_FALSE(log.Contains("stray copy"));
}

// No template is involved here: the player stands in the scene under a name of its own, is adopted
// as the player, and has a negative ID that depends on the scene, with build index 3 giving -5.
TEST_F(KickStarterTest, HandPlacedPlayerGetsIdFromBuildIndex) {
  game.files["scenes/Cellar.json"] = R"({"objects": [{"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}]},
      {"name": "Inspector", "components": [{"type": "Player"}]}]})";
  game.Start(3);
  ASSERT_NE(KickStarter::player(), nullptr);
  EXPECT_EQ(KickStarter::player()->Name(), "Inspector");
  EXPECT_EQ(KickStarter::player()->ID, -5);
}

TEST_F(KickStarterTest, SecondSceneKeepsTheFirstPersistentEngine) {
  // The hall carries a state handler of its own: the registered one stays, the new one is never woken.
  game.files["scenes/Hall.json"] = R"({"objects": [{"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}]},
      {"template": "PersistentEngine"}]})";
  game.Start(0);
  // Kept as a pointer to compare identity after the load, since an engine made anew would have the
  // same name.
  Object* first = KickStarter::persistentEngine();
  game.GetEngine().Scenes().Load(1, Platform::LoadSceneMode::Single);
  EXPECT_EQ(KickStarter::persistentEngine(), first);
  // Two handlers do exist, the first engine's and the one Hall brought along, so the checks below
  // show that the accessor still gives the first and not merely the only one.
  EXPECT_EQ(game.GetEngine().GetWorld().FindAll<StateHandler>().size(), 2u);
  EXPECT_TRUE(KickStarter::stateHandler()->HasGameEngine());
  EXPECT_EQ(&KickStarter::stateHandler()->GetObject(), first);
}

// The run's copy of the settings used to be dropped at each scene start, undoing a script's change.
TEST_F(KickStarterTest, TheRunsCopyOfTheSettingsLastsAcrossSceneChanges) {
  game.files["scenes/Hall.json"] = R"({"objects": [{"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}]}]})";
  game.Start(0);
  // Asking for the run's copy also makes it the one that settingsManager() returns, as the pointer
  // comparison at the end shows.
  SettingsManager* forRun = KickStarter::settingsManagerForRun();
  ASSERT_NE(forRun, nullptr);
  // The fixture's settings start with None, so Direct can only be seen later if this very change
  // survived.
  forRun->movementMethod = MovementMethod::Direct;
  game.GetEngine().Scenes().Load(1, Platform::LoadSceneMode::Single);
  // A full frame in the new scene gives its start-up the chance to run before the settings are
  // compared.
  game.GetEngine().RunFrame(Platform::Engine::kHeadlessFrameTicks);
  EXPECT_EQ(KickStarter::settingsManager(), forRun);
  EXPECT_EQ(KickStarter::settingsManager()->movementMethod, MovementMethod::Direct);
}

// The old player must not linger in KickStarter once it has been reset, even when there is nothing
// to make a new one from; the accessor then returns null.
TEST_F(KickStarterTest, ResetPlayerWithoutTemplateForgetsTheOldPlayer) {
  game.files["scenes/Study.json"] = R"({"objects": [{"template": "GameEngine"},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}]},
      {"name": "Inspector", "components": [{"type": "Player"}]}]})";
  game.Start();
  ASSERT_NE(KickStarter::player(), nullptr);
  KickStarter::ResetPlayer("", -1, true, Quaternion::Identity(), false, true);
  EXPECT_EQ(KickStarter::player(), nullptr);
}

// Switching off leaves the state handler reachable, which is what allows the state to be read and
// the switch to be undone.
TEST_F(KickStarterTest, TurnOffAndOnAgain) {
  game.Start();
  KickStarter::TurnOffPX();
  EXPECT_FALSE(KickStarter::stateHandler()->IsPXEnabled());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Pennatrix has been turned off."));
  KickStarter::TurnOnPX();
  EXPECT_TRUE(KickStarter::stateHandler()->IsPXEnabled());
  EXPECT_TRUE(log.Contains(LogLevel::Info, "Pennatrix has been turned on."));
}

TEST_F(KickStarterTest, SwitchWithoutEnginesWarns) {
  // The fixture's game is never started in this test, so there is only this empty world and
  // neither engine. Both calls must return with a warning and not fail on the missing objects.
  Platform::World world;
  KickStarter::TurnOnPX();
  KickStarter::TurnOffPX();
  EXPECT_TRUE(log.Contains(LogLevel::Warning,
                           "Cannot turn PX on because the PersistentEngine and GameEngine are not present!"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot turn PX off because it is not on!"));
}

TEST(PXDebug, FilterLevelsAndActionContext) {
  struct Case {
    ShowDebugLogs setting;
    int infos, warnings, errors;
  };
  // The numbers are how many of the three messages below get through at each level. Never holds
  // back errors as well, not just the lesser levels.
  for (Case c : {Case{ShowDebugLogs::Always, 1, 1, 1}, Case{ShowDebugLogs::OnlyWarningsOrErrors, 0, 1, 1},
                 Case{ShowDebugLogs::Never, 0, 0, 0}}) {
    SettingsManager settings;
    settings.showDebugLogs = c.setting;
    KickStarter::SetSettingsManager(&settings);
    LogCapture log;
    PXDebug::Log("i");
    PXDebug::LogWarning("w");
    PXDebug::LogError("e");
    EXPECT_EQ(log.Count(LogLevel::Info), c.infos);
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warnings);
    EXPECT_EQ(log.Count(LogLevel::Error), c.errors);
    // The registered settings are a local of this loop, so they must be unregistered before it
    // goes out of scope or KickStarter would be left with a dangling pointer.
    KickStarter::SetSettingsManager(nullptr);
  }
  Platform::World world;
  Object& o = world.CreateObject("Intro");
  auto* list = o.AddComponent<ActionList>();
  list->actions.push_back(std::make_unique<ActionComment>());
  list->actions.push_back(std::make_unique<ActionComment>());
  // Actions are numbered from zero, so the second entry is reported as #1.
  EXPECT_EQ(PXDebug::Compose("Bad", list->LogPlaceOf(list->actions[1].get())),
            "Bad\n(From Action #1 in ActionList 'Intro')\n\n -> PX debug logger");
  // This action is not in the list, so no place is found for it and the message leaves out the
  // "From" line while keeping the closing one.
  ActionComment stranger;
  EXPECT_EQ(PXDebug::Compose("Bad", list->LogPlaceOf(&stranger)), "Bad\n\n -> PX debug logger");
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

// Two cameras tagged "MainCamera", the first one found first: with cacheCameraMain the camera found (or
// set) is kept until it is gone, even once it is switched off; without, each call looks again.
TEST(KickStarterCameraMainTest, TheFoundCameraIsKeptWithCacheCameraMainUntilItIsGone) {
  struct Case {
    bool cache;
    bool setSecond;                // SetCameraMain with the second camera before the first call
    const char* firstCall;         // the camera named by the first call
    const char* afterSwitchedOff;  // once the first camera is switched off
  };
  // With caching off, switching off A makes the next call find B, as disabled cameras are passed
  // over. With it on, A is still returned while disabled. When B was set by hand, what happens to
  // A makes no difference.
  const Case cases[] = {
      {false, false, "A", "B"},
      {true, false, "A", "A"},
      {true, true, "B", "B"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "cache " << c.cache << ", set second " << c.setSecond);
    PX::Test::ListWorld world;
    // Set before the first call to CameraMain, since that call already decides whether the camera
    // it finds is kept.
    world.settings.cacheCameraMain = c.cache;
    Platform::World& scene = world.engine.GetWorld();
    auto makeCamera = [&](const char* name) {
      Object& object = scene.CreateObject(name);
      object.SetTag("MainCamera");
      return object.AddComponent<Platform::Camera>();
    };
    Platform::Camera* first = makeCamera("A");
    Platform::Camera* second = makeCamera("B");
    if (c.setSecond) KickStarter::SetCameraMain(second);
    auto nameOf = [](Platform::Camera* camera) { return camera ? camera->GetObject().Name() : "none"; };
    EXPECT_EQ(nameOf(KickStarter::CameraMain()), c.firstCall);
    first->SetEnabled(false);
    EXPECT_EQ(nameOf(KickStarter::CameraMain()), c.afterSwitchedOff);
    // A is switched on again before it is destroyed, so that B is the answer because A is gone and
    // not because A is disabled.
    first->SetEnabled(true);
    scene.DestroyNow(first->GetObject());
    // In the second case A was the kept camera, so this also checks that a destroyed camera is not
    // handed out from the cache.
    EXPECT_EQ(nameOf(KickStarter::CameraMain()), "B") << "a camera gone is looked for again";
  }
}

}  // namespace
}  // namespace PX
