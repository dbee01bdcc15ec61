/*
 * Runs scene changes in a small game that starts in Study, and checks what happens at the call,
 * what waits for the next frame and what becomes of the inventory. ChangeScene only accepts or
 * refuses a request; frames have to run before SceneInfo::Current() names the new scene. The last
 * test needs no game and compares SceneInfo values alone.
 */
#include "px/scenes/SceneChanger.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/inventory/RuntimeInventory.h"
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
  // Captured only from here on, so the message found below belongs to the second, refused request.
  Platform::LogCapture log;
  EXPECT_FALSE(changer->ChangeScene(SceneInfo("Cellar"), false));
  EXPECT_TRUE(log.Contains("Cannot switch scene while another scene-loading operation is underway."));
  EXPECT_EQ(SceneInfo::Current().name, "Study");

  game.RunFrames(1);
  EXPECT_FALSE(changer->IsLoading());
  EXPECT_EQ(SceneInfo::Current().name, "Hall");
}

// A scene change puts what was laid out for crafting back among the carried items and empties the hand;
// the carried items themselves go on.
TEST(SceneChangerTest, AChangeReturnsCraftingItemsAndDeselects) {
  PX::Test::GameFixture game;
  game.files["managers/InventoryManager.json"] = R"({"items": [{"id": 0, "label": "Glass"},
      {"id": 1, "label": "Letter"}, {"id": 2, "label": "Coin", "canCarryMultiple": true}]})";
  game.Start(0);
  game.RunFrames(1);
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  ASSERT_NE(inventory, nullptr);
  inventory->Add(0);
  inventory->Add(1);
  inventory->Add(2, 3);
  inventory->TransferLocalToCrafting(inventory->GetItem(1), 0);
  inventory->SelectItemByID(0);
  ASSERT_EQ(inventory->craftingItems.size(), 1u);
  ASSERT_NE(inventory->SelectedItem(), nullptr);

  ASSERT_TRUE(KickStarter::sceneChanger()->ChangeScene(SceneInfo(1), false));
  // The first frame makes the switch, as the test above shows; the second lets the new scene run
  // before the inventory is looked at.
  game.RunFrames(2);
  ASSERT_EQ(SceneInfo::Current().name, "Hall");
  EXPECT_TRUE(inventory->craftingItems.empty());
  EXPECT_EQ(inventory->SelectedItem(), nullptr);
  EXPECT_EQ(inventory->lastSelectedItem.Get(), nullptr);
  // Label and count joined in slot order, with empty slots left out: one string checks contents,
  // amounts and order together.
  std::string carried;
  for (const auto& item : inventory->localItems)
    if (item) carried += item->label + std::to_string(item->count) + " ";
  // Letter was added before Coin but rejoins behind it, so its old place is not kept.
  EXPECT_EQ(carried, "Glass1 Coin3 Letter1 ");
}

TEST(SceneChangerTest, SceneInfoMatchesByNumberOrByNameWhereANumberIsMissing) {
  EXPECT_TRUE(SceneInfo("Hall", 1).Matches(SceneInfo(1)));
  // When both sides have a name the names must agree: the equal number 1 is not enough.
  EXPECT_FALSE(SceneInfo("Hall", 1).Matches(SceneInfo("Study", 1)));
  // The left side has no number, so the names decide.
  EXPECT_TRUE(SceneInfo("Hall").Matches(SceneInfo("Hall", 1)));
  EXPECT_FALSE(SceneInfo(2).Matches(SceneInfo(1)));
  EXPECT_EQ(SceneInfo(ChooseSceneBy::Name, "", 3).GetLabel(), "3") << "no name: by number after all";
  // With a name to go by, the 3 is dropped and the number reads -1, as for a scene given by name
  // alone.
  EXPECT_EQ(SceneInfo(ChooseSceneBy::Name, "Hall", 3).number, -1);
}

}  // namespace
}  // namespace PX
