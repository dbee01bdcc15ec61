#include "px/scripting/actions/ActionScene.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/base/Log.h"
#include "px/scenes/SceneInfo.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/AdvGame.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogLevel;

// The fixture's game (Study is scene 0, Hall scene 1) after one action of a list has run.
std::string SceneAfter(std::unique_ptr<ActionScene> action, int frames = 3) {
  PX::Test::GameFixture game;
  game.Start(0);
  game.RunFrames(2);
  ActionListAsset script;
  script.name = "Switch";
  script.actions.push_back(std::move(action));
  AdvGame::RunActionListAsset(&script);
  game.RunFrames(frames);
  return SceneInfo::Current().name;
}

TEST(ActionSceneTest, ChangesToTheSceneChosenByNumberOrName) {
  Platform::LogCapture log;
  EXPECT_EQ(SceneAfter(ActionScene::CreateNew(1)), "Hall");
  EXPECT_EQ(SceneAfter(ActionScene::CreateNew("Hall")), "Hall");
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST(ActionSceneTest, NamesNothingOrOnlyPreloadingStaysInTheScene) {
  auto byName = ActionScene::CreateNew(std::string());
  byName->scene.sceneNumber = 1;  // not a fallback for a missing name
  auto preload = ActionScene::CreateNew(1);
  preload->onlyPreload = true;
  EXPECT_EQ(SceneAfter(ActionScene::CreateNew(-1)), "Study");
  EXPECT_EQ(SceneAfter(std::move(byName)), "Study");
  EXPECT_EQ(SceneAfter(std::move(preload)), "Study");
}

// With an overlay the first call keeps the frame on screen and waits; the second asks for the change.
// Skipped, the change is asked for at once.
TEST(ActionSceneTest, WithAnOverlayTheChangeWaitsForTheNextCallUnlessSkipped) {
  PX::Test::GameFixture game;
  game.Start(0);
  game.RunFrames(2);
  auto overlay = ActionScene::CreateNew("Hall");
  overlay->assignScreenOverlay = true;
  overlay->AssignValues(Action::Parameters{});
  EXPECT_EQ(overlay->Run(), Action::defaultPauseTime);
  EXPECT_TRUE(overlay->isRunning);
  game.RunFrames(2);
  EXPECT_EQ(SceneInfo::Current().name, "Study");
  EXPECT_EQ(overlay->Run(), 0.f);
  EXPECT_FALSE(overlay->isRunning);
  game.RunFrames(2);
  EXPECT_EQ(SceneInfo::Current().name, "Hall");

  auto skipped = ActionScene::CreateNew("Study");
  skipped->assignScreenOverlay = true;
  skipped->AssignValues(Action::Parameters{});
  skipped->Skip();
  game.RunFrames(2);
  EXPECT_EQ(SceneInfo::Current().name, "Study");
}

}  // namespace
}  // namespace PX
