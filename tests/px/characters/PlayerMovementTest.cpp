/*
 * Checks what a tap on the floor does to the player: whether a walk starts, where it leads, and
 * which side effects come with it, such as the click marker or closing menus. Some tests call the
 * movement component's ProcessHit directly; others script the mouse, so that the tap passes
 * through player input first. Each test calls Start() itself, since the marker's life or further
 * files have to be settled before the game starts. Scripted taps are placed some frames ahead, and
 * the test then runs just past them.
 */
#include "px/characters/PlayerMovement.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "platform/input/ScriptedInputSource.h"
#include "platform/render/Camera.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/characters/ClickMarker.h"
#include "px/characters/Paths.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/PlayerInput.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

// A floor 10 x 4 round the origin, the player at its middle, and a click marker template.
class PlayerMovementTest : public ::testing::Test {
 protected:
  void Start(const char* markerLife = "0.5") {
    game.files["managers/SettingsManager.json"] =
        R"({"movementMethod": "PointAndClick", "clickPrefab": "Marker",
            "players": [{"ID": 0, "playerObject": "Hero", "isDefault": true}]})";
    // The marker's life arrives as text because it is pasted into the JSON as a number.
    game.files["templates/Marker.json"] =
        std::string(R"({"components": [{"type": "ClickMarker", "lifeTime": )") + markerLife + "}]}";
    game.files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"navMesh": {"$ref": 20}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 20, "name": "Floor", "layer": "NavMesh", "components": [
          {"type": "PolygonCollider2D", "isTrigger": true, "paths": [[[-5, -2], [5, -2], [5, 2], [-5, 2]]]},
          {"type": "NavigationMesh", "characterEvasion": "None"}]},
        {"name": "Hero", "components": [{"type": "Player"}, {"type": "Paths"}]}]})";
    game.Start();
    movement = KickStarter::playerMovement();
    player = KickStarter::player();
  }
  // Scripted mouse input from the next frame on.
  Platform::ScriptedInputSource& Script() {
    auto script = std::make_unique<Platform::ScriptedInputSource>();
    // The reference is taken before ownership passes to the engine; the source stays at the same
    // address, so tests can go on adding input to it.
    Platform::ScriptedInputSource& ref = *script;
    game.GetEngine().SetInputSource(std::move(script));
    return ref;
  }
  Vector2 ScreenOf(Vector3 world) {
    Platform::Camera* camera = KickStarter::mainCamera()->GetObject().GetComponent<Platform::Camera>();
    return camera->WorldToScreenPoint(world, game.GetEngine().ScreenSize());
  }
  int Markers() { return static_cast<int>(game.GetEngine().GetWorld().FindAll<ClickMarker>().size()); }

  PX::Test::GameFixture game;
  PlayerMovement* movement = nullptr;
  Player* player = nullptr;
};

TEST_F(PlayerMovementTest, ATapOnTheFloorWalksThePlayerThereAndShowsAShrinkingMarker) {
  Start();
  ASSERT_NE(movement, nullptr);
  ASSERT_NE(player, nullptr);
  EXPECT_TRUE(PlayerMovement::IsOnWalkableArea({3, 1}));
  // The floor ends at y = 2, so (3, 3) is outside it while (3, 1) is within.
  EXPECT_FALSE(PlayerMovement::IsOnWalkableArea({3, 3}));
  EXPECT_TRUE(movement->ProcessHit({3, 1, 0}, false));
  ASSERT_NE(player->GetPath(), nullptr);
  EXPECT_EQ(player->GetPath()->Destination(), (Vector3{3, 1, 0}));
  ASSERT_EQ(Markers(), 1);
  // This plain pointer is good only while the marker lives; after the last frames below, the test
  // counts markers instead of using it.
  Object* marker = movement->clickPrefabInstance.Get();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->GetTransform().Position(), (Vector3{3, 1, 0}));
  // At 60 frames a second this is a quarter of a second, half the marker's life. The 30 frames
  // after it bring the total to 0.75 seconds, past its end.
  game.RunFrames(15);
  EXPECT_LT(marker->GetTransform().LocalScale().x, 1.f) << "it shrinks over its life";
  game.RunFrames(30);
  EXPECT_EQ(Markers(), 0) << "and is gone after half a second";
}

TEST_F(PlayerMovementTest, ATapWithinTheArrivalThresholdMovesNothingAndShowsNoMarker) {
  Start();
  // The hit counts as handled even though the player stays where they are, so true does not mean
  // that a walk began.
  EXPECT_TRUE(movement->ProcessHit({0.2f, 0, 0}, false));
  EXPECT_EQ(player->GetPath(), nullptr);
  EXPECT_EQ(Markers(), 0);
  EXPECT_TRUE(movement->ProcessHit({0.5f, 0, 0}, true));
  EXPECT_FALSE(player->isRunning) << "a double tap nearer than the run threshold walks";
}

TEST_F(PlayerMovementTest, AMarkerWithNoLifeIsRemovedAtOnce) {
  Start("0");
  movement->ProcessHit({3, 1, 0}, false);
  game.RunFrames(1);
  EXPECT_EQ(Markers(), 0);
}

// The tap lands where player input put the cursor, so a delegate (another input source) steers it; a
// locked cursor points at nothing.
TEST_F(PlayerMovementTest, ATapWalksToThePointPlayerInputReadsNotTheRawMouse) {
  Start();
  PlayerInput* input = KickStarter::playerInput();
  const Vector2 floor = ScreenOf({3, 1, 0});
  // The point is captured by value, so the delegate does not depend on the local variable.
  input->InputTouchPositionDelegate = [floor](int) { return floor; };  // the settings' touch screen
  Platform::ScriptedInputSource& script = Script();
  // After the click delay that input starts with; the raw mouse in the bottom-left corner, off the floor.
  script.Tap(10, {2, 2});
  game.RunFrames(13);
  ASSERT_NE(player->GetPath(), nullptr) << "the delegate's point is on the floor";
  const Vector3 destination = player->GetPath()->Destination();
  // The point went from world to screen and back, so it is compared with a tolerance instead of
  // exactly.
  EXPECT_NEAR(destination.x, 3.f, 0.05f);
  EXPECT_NEAR(destination.y, 1.f, 0.05f);

  input->InputTouchPositionDelegate = nullptr;
  // The first walk is ended and the player moved, so a path found at the end could only come from
  // the second tap.
  player->EndPath();
  player->Teleport({3, 1, 0});
  input->forceGameplayCursor = ForceGameplayCursor::KeepLocked;  // the cursor sits mid-screen, on the floor
  // Counting from NextFrame() keeps the tap ahead of the frames already run; the 24 frames below
  // reach a few frames beyond it.
  script.Tap(script.NextFrame() + 20, ScreenOf({-3, -1, 0}));    // a single tap, well after the first
  game.RunFrames(24);
  EXPECT_EQ(player->GetPath(), nullptr) << "a locked cursor walks nobody";
}

// With an item in hand, a tap on the floor walks the player unless the settings keep it still.
TEST_F(PlayerMovementTest, AnItemInHandKeepsThePlayerStillOnlyWhenTheSettingsSaySo) {
  // Must be in place before Start(), so that item 7 exists when it is added to the inventory.
  game.files["managers/InventoryManager.json"] = R"({"items": [{"id": 7, "label": "Key"}]})";
  Start();
  RuntimeInventory* inventory = KickStarter::runtimeInventory();
  ASSERT_NE(inventory, nullptr);
  inventory->Add(7);
  Platform::ScriptedInputSource& script = Script();
  // The case that keeps the player still comes first: a walk begun by the other would still be
  // under way and spoil the check for no path.
  for (const bool canMove : {false, true}) {
    SCOPED_TRACE(canMove ? "can move" : "kept still");
    KickStarter::settingsManagerForRun()->canMoveWhenActive = canMove;
    // The first pass may or may not leave the item selected, so it is picked again only if needed.
    if (!inventory->SelectedItem()) inventory->SelectItemByID(7);
    ASSERT_NE(inventory->SelectedItem(), nullptr);
    script.Tap(script.NextFrame() + 20, ScreenOf({3, 1, 0}));
    game.RunFrames(23);
    EXPECT_EQ(player->GetPath() != nullptr, canMove);
  }
}

// Choosing the hotspot first, a tap on the floor closes the interaction menus as it walks.
TEST_F(PlayerMovementTest, ATapClosesTheInteractionMenusWhenTheHotspotIsChosenFirst) {
  Start();
  KickStarter::settingsManagerForRun()->interactionMethod =
      PX_InteractionMethod::ChooseHotspotThenInteraction;
  PlayerMenus* menus = KickStarter::playerMenus();
  ASSERT_NE(menus, nullptr);
  // Earlier calls may already be recorded, so the test looks for exactly one more than before.
  const std::size_t before = menus->InteractionMenuCalls().size();
  Platform::ScriptedInputSource& script = Script();
  script.Tap(10, ScreenOf({3, 1, 0}));
  game.RunFrames(13);
  ASSERT_EQ(menus->InteractionMenuCalls().size(), before + 1);
  EXPECT_FALSE(menus->InteractionMenuCalls().back().turnOn);
  EXPECT_NE(player->GetPath(), nullptr);
}

}  // namespace
}  // namespace PX
