/*
 * Checks which start lists SceneSettings::OnStart runs, in which order, and when it holds them
 * back. The fixture builds a persistent engine object and a scene's GameEngine object by hand and
 * registers both with KickStarter, with no scene file involved. Two event subscriptions write each
 * list begun and each OnStartScene into `ran`, so that a test compares one sequence instead of
 * watching effects. The game-start list comes from the settings, the scene's own list from the
 * SceneSettings component.
 */
#include "px/scenes/SceneSettings.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Engine.h"
#include "platform/base/Subscription.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/persistence/SaveSystem.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/Cutscene.h"
#include "px/scripting/actions/ActionComment.h"
#include "support/TempDir.h"

namespace PX {
namespace {

// Answers IsLoadingGame from a plain flag, so that a test can be in the middle of a load without
// any save file.
class LoadingSaveSystem : public SaveSystem {
  PX_TYPE(LoadingSaveSystem, SaveSystem)
  bool loading = false;
  bool IsLoadingGame() const override { return loading; }
};

// A list that runs something: one comment, so that it ends at once.
void GiveOneAction(ActionListAsset& asset, std::string name) {
  asset.name = std::move(name);
  asset.actions.push_back(ActionComment::CreateNew("ran"));
}

class SceneSettingsTest : public ::testing::Test {
 protected:
  // Both objects carry their components before KickStarter is told of them, and the tests call
  // OnStart themselves, so they decide when the scene starts and how often.
  SceneSettingsTest() {
    KickStarter::SetSettingsManager(&settings);
    GiveOneAction(gameStart, "GameStart");
    GiveOneAction(sceneStart, "SceneStart");
    settings.actionListOnStart = AssetRef<ActionListAsset>(&gameStart, "actionlists/GameStart");
    Object& persistent = World().CreateObject("PersistentEngine");
    handler = persistent.AddComponent<StateHandler>();
    saves = persistent.AddComponent<LoadingSaveSystem>();
    persistent.AddComponent<ActionListAssetManager>();
    KickStarter::SetPersistentEngine();
    Object& gameEngine = World().CreateObject("GameEngine");
    scene = gameEngine.AddComponent<SceneSettings>();
    gameEngine.AddComponent<ActionListManager>();
    gameEngine.AddComponent<EventManager>();
    KickStarter::SetGameEngine(&gameEngine);
    scene->actionListSource = ActionListSource::AssetFile;
    scene->actionListAssetOnStart = AssetRef<ActionListAsset>(&sceneStart, "actionlists/SceneStart");
    // Records the asset a list was begun from. A list that lives in the scene has no asset and is
    // recorded as null, just like OnStartScene.
    begun = EventManager::Events().OnBeginActionList.Subscribe(
        [this](ActionList*, const ActionListAsset* asset, int, bool) { ran.push_back(asset); });
    started = EventManager::Events().OnStartScene.Subscribe([this] { ran.push_back(nullptr); });
  }

  Platform::World& World() { return engine.GetWorld(); }

  PX::Test::TempDir dir;
  // Declared after `dir`, since members are built in order and the data root needs the directory's
  // path; the engine is also gone before the directory is.
  Platform::Engine engine{
      Platform::EngineConfig{.dataRoot = dir.Path(), .render = Platform::RenderMode::Recording}};
  SettingsManager settings;
  ActionListAsset gameStart, sceneStart;
  StateHandler* handler = nullptr;
  LoadingSaveSystem* saves = nullptr;
  SceneSettings* scene = nullptr;
  std::vector<const ActionListAsset*> ran;  // null: OnStartScene
  // Last among the members, so they are destroyed first, while the `ran` their callbacks write to
  // still exists.
  Platform::Subscription begun, started;
};

TEST_F(SceneSettingsTest, StartingRunsTheGameStartListThenTheScenesAfterOnStartScene) {
  scene->OnStart();
  EXPECT_EQ(ran, (std::vector<const ActionListAsset*>{&gameStart, nullptr, &sceneStart}));
  EXPECT_EQ(handler->GetGameState(), GameState::Cutscene) << "the start lists pause gameplay while they run";

  // The record is emptied so that the second start is judged on its own.
  ran.clear();
  scene->OnStart();
  EXPECT_EQ(ran, (std::vector<const ActionListAsset*>{nullptr, &sceneStart}))
      << "the game-start list runs once a run";
}

TEST_F(SceneSettingsTest, NothingStartsWhileASaveLoadsOrInTheLoadingScene) {
  saves->loading = true;
  scene->OnStart();
  // Cleared again so that only the loading-scene rule can hold back the second call.
  saves->loading = false;
  settings.useLoadingScreen = true;  // the active scene is build number 0, the loading scene
  scene->OnStart();
  EXPECT_TRUE(ran.empty());
  settings.useLoadingScreen = false;
  scene->OnStart();
  // Three entries: the game-start list, OnStartScene and the scene's list. The two refused starts
  // must return without using up the list that runs once.
  EXPECT_EQ(ran.size(), 3u) << "the game-start list was still owed";
}

TEST_F(SceneSettingsTest, AnInSceneStartListRunsInsteadOfTheAsset) {
  Object& holder = World().CreateObject("Intro");
  auto* intro = holder.AddComponent<Cutscene>();
  intro->actions.push_back(ActionComment::CreateNew("ran"));
  // The asset set by the fixture stays in place, so it is the source alone that decides which of
  // the two lists runs.
  scene->actionListSource = ActionListSource::InScene;
  scene->cutsceneOnStart = intro;
  // `ran` cannot tell an in-scene list from OnStartScene, as both are null there, so this second
  // subscription keeps the lists themselves.
  std::vector<ActionList*> lists;
  Platform::Subscription seen = EventManager::Events().OnBeginActionList.Subscribe(
      [&](ActionList* list, const ActionListAsset*, int, bool) { lists.push_back(list); });
  scene->OnStart();
  EXPECT_EQ(ran, (std::vector<const ActionListAsset*>{&gameStart, nullptr, nullptr}));
  ASSERT_EQ(lists.size(), 2u);
  // The game-start list is lists[0], which leaves the scene's own list at index 1.
  EXPECT_EQ(lists[1], intro);
}

TEST_F(SceneSettingsTest, PausingStopsGameTimeAndUnpausingSetsItsScale) {
  scene->PauseGame();
  EXPECT_EQ(engine.GetClock().TimeScale(), 0.0f);
  // The scale is given by the caller and need not be 1: 0.25 leaves game time at quarter speed.
  scene->UnpauseGame(0.25f);
  EXPECT_EQ(engine.GetClock().TimeScale(), 0.25f);
}

}  // namespace
}  // namespace PX
