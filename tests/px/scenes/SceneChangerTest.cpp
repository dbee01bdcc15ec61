#include "px/scenes/SceneChanger.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

TEST(SceneChangerTest, OpensTheNextSceneAtTheEndOfTheFrameAndRefusesWhileLoadingOrForTheSameScene) {
  PX::Test::GameFixture game;
  game.Start(0);
  game.RunFrames(1);
  SceneChanger* changer = KickStarter::sceneChanger();
  ASSERT_NE(changer, nullptr);

  EXPECT_FALSE(changer->ChangeScene(SceneInfo("Study"), false)) << "already there, no reload asked";
  EXPECT_TRUE(changer->ChangeScene(SceneInfo(1), false));
  EXPECT_TRUE(changer->IsLoading());
  Platform::LogCapture log;
  EXPECT_FALSE(changer->ChangeScene(SceneInfo("Cellar"), false));
  EXPECT_TRUE(log.Contains("Cannot switch scene while another scene-loading operation is underway."));
  EXPECT_EQ(SceneInfo::Current().name, "Study");

  game.RunFrames(1);
  EXPECT_FALSE(changer->IsLoading());
  EXPECT_EQ(SceneInfo::Current().name, "Hall");
}

TEST(SceneChangerTest, SceneInfoMatchesByNumberOrByNameWhereANumberIsMissing) {
  EXPECT_TRUE(SceneInfo("Hall", 1).Matches(SceneInfo(1)));
  EXPECT_FALSE(SceneInfo("Hall", 1).Matches(SceneInfo("Study", 1)));
  EXPECT_TRUE(SceneInfo("Hall").Matches(SceneInfo("Hall", 1)));
  EXPECT_FALSE(SceneInfo(2).Matches(SceneInfo(1)));
  EXPECT_EQ(SceneInfo(ChooseSceneBy::Name, "", 3).GetLabel(), "3") << "no name: by number after all";
  EXPECT_EQ(SceneInfo(ChooseSceneBy::Name, "Hall", 3).number, -1);
}

}  // namespace
}  // namespace PX
