#include "px/scenes/SceneSettings.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/app/Engine.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/persistence/SaveSystem.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/AdvGame.h"
#include "support/TempDir.h"

namespace PX {
namespace {

class LoadingSaveSystem : public SaveSystem {
  PX_TYPE(LoadingSaveSystem, SaveSystem)
  bool loading = false;
  bool IsLoadingGame() const override { return loading; }
};

class SceneSettingsTest : public ::testing::Test {
 protected:
  SceneSettingsTest() {
    KickStarter::SetSettingsManager(&settings);
    settings.actionListOnStart = AssetRef<ActionListAsset>(&gameStart, "actionlists/GameStart");
    Object& persistent = World().CreateObject("PersistentEngine");
    handler = persistent.AddComponent<StateHandler>();
    saves = persistent.AddComponent<LoadingSaveSystem>();
    KickStarter::SetPersistentEngine();
    scene = World().CreateObject("GameEngine").AddComponent<SceneSettings>();
    scene->actionListSource = ActionListSource::AssetFile;
    scene->actionListAssetOnStart = AssetRef<ActionListAsset>(&sceneStart, "actionlists/SceneStart");
    AdvGame::SetRunObserver([this](const ActionListAsset* asset, int, int) {
      ran.push_back(asset);
      stateWhenRun.push_back(handler->GetGameState());
    });
  }
  ~SceneSettingsTest() override { AdvGame::SetRunObserver(nullptr); }

  Platform::World& World() { return engine.GetWorld(); }

  PX::Test::TempDir dir;
  Platform::Engine engine{
      Platform::EngineConfig{.dataRoot = dir.Path(), .render = Platform::RenderMode::Recording}};
  SettingsManager settings;
  ActionListAsset gameStart, sceneStart;
  StateHandler* handler = nullptr;
  LoadingSaveSystem* saves = nullptr;
  SceneSettings* scene = nullptr;
  std::vector<const ActionListAsset*> ran;
  std::vector<GameState> stateWhenRun;
};

TEST_F(SceneSettingsTest, StartingRunsTheGameStartListThenTheScenesInGameplay) {
  handler->SetGameState(GameState::Cutscene);
  scene->OnStart();
  EXPECT_EQ(ran, (std::vector<const ActionListAsset*>{&gameStart, &sceneStart}));
  EXPECT_EQ(stateWhenRun.back(), GameState::Normal);

  ran.clear();
  scene->OnStart();
  EXPECT_EQ(ran, (std::vector<const ActionListAsset*>{&sceneStart})) << "the game-start list runs once a run";
}

TEST_F(SceneSettingsTest, NothingStartsWhileASaveLoadsOrInTheLoadingScene) {
  saves->loading = true;
  scene->OnStart();
  saves->loading = false;
  settings.useLoadingScreen = true;  // the active scene is build number 0, the loading scene
  scene->OnStart();
  EXPECT_TRUE(ran.empty());
  settings.useLoadingScreen = false;
  scene->OnStart();
  EXPECT_EQ(ran.size(), 2u) << "the game-start list was still owed";
}

TEST_F(SceneSettingsTest, InSceneStartListIsNotAnAsset) {
  scene->actionListSource = ActionListSource::InScene;
  scene->OnStart();
  EXPECT_EQ(ran, (std::vector<const ActionListAsset*>{&gameStart}));
}

TEST_F(SceneSettingsTest, PausingStopsGameTimeAndUnpausingSetsItsScale) {
  scene->PauseGame();
  EXPECT_EQ(engine.GetClock().TimeScale(), 0.0f);
  scene->UnpauseGame(0.25f);
  EXPECT_EQ(engine.GetClock().TimeScale(), 0.25f);
}

}  // namespace
}  // namespace PX
