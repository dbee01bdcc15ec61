/*
 * Checks what ActionListAssetManager writes to a save for a paused list and a running one, and
 * what it does on loading when the asset cannot be found.
 */
#include "px/scripting/ActionListAssetManager.h"

#include <gtest/gtest.h>

#include "ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/AdvGame.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

TEST(ActionListAssetManagerTest, APausedAssetIsSavedByNameAndReadBack) {
  ListWorld world;
  ActionListAsset& asset = world.AddAsset("Chapter:One", Steps(world.Note("a", {0.1f}), world.Note("b")));
  AdvGame::RunActionListAsset(&asset);
  world.assets->Pause(&asset);
  // Runs past the 0.1 s wait of the first action.
  world.RunSeconds(0.2);
  const std::string text = world.assets->GetSaveData();
  EXPECT_EQ(text, "Chapter*COLON*One:0:0:0:0:0:") << "name escaped, resumes at action 0";

  // Emptied so that an entry found after loading could only come from the saved text.
  world.assets->activeLists.clear();
  Platform::LogCapture log;
  world.assets->LoadData(text);  // this asset was made in code: it is not among the data's files
  EXPECT_TRUE(world.assets->activeLists.empty());
  EXPECT_TRUE(
      log.Contains(Platform::LogLevel::Warning, "Cannot find the ActionList asset 'Chapter:One' to resume."));
}

TEST(ActionListAssetManagerTest, ARunningInstanceIsNotSaved) {
  ListWorld world;
  // The wait of 10 s keeps the list running while the data is saved.
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("a", {10.f})));
  AdvGame::RunActionListAsset(&asset);
  EXPECT_EQ(world.assets->GetSaveData(), "");
}

}  // namespace
}  // namespace PX
