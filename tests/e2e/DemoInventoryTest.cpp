// The demo's inventory played headless through the player's taps on the inventory bar: the magnifying
// glass carried from the start, the desk's drawer opened, the letter taken from it by a tap on its slot,
// the glass combined with the letter into the magnified message, and an unhandled combination's remark.
// Each inventory event is noted as the demo prints it. (The study's tour file does not exist yet, so these
// steps are driven from here.)

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/base/Subscription.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/world/Object.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/inventory/Container.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"

namespace PX::Platform {
namespace {

constexpr int kOpeningFrames = 3600;
constexpr float kScreenHeight = 720.f;

// The centre of a bar slot in input coordinates (pixels from the bottom left): row 0 carried, 1 the
// container's. Slots are 64 pixels with 8-pixel margins.
Vector2 SlotCentre(int row, int slot) {
  return {8.f + 72.f * static_cast<float>(slot) + 32.f,
          kScreenHeight - (8.f + 72.f * static_cast<float>(row) + 32.f)};
}

class DemoInventory : public ::testing::Test {
 protected:
  void SetUp() override {
    RegisterAllGameTypes(Runtime::Current().Types());
    EngineConfig config;
    config.dataRoot = PX_SOURCE_DIR "/data/demo";
    config.render = RenderMode::Recording;
    config.screen = {1280, 720};
    engine = std::make_unique<Engine>(config);
    auto source = std::make_unique<ScriptedInputSource>();
    input = source.get();
    engine->SetInputSource(std::move(source));
    ASSERT_TRUE(engine->Open() && engine->Scenes().Load(0)) << log.Joined();
    PXEvents& events = EventManager::Events();
    auto name = [](InvItem* item) { return item ? item->label : std::string("none"); };
    subscriptions.push_back(events.OnInventoryAdd.Subscribe([this, name](InvItem* item, int n) {
      printed.push_back("add " + name(item) + " " + std::to_string(n));
    }));
    subscriptions.push_back(events.OnInventoryRemove.Subscribe([this, name](InvItem* item, int n) {
      printed.push_back("remove " + name(item) + " " + std::to_string(n));
    }));
    subscriptions.push_back(events.OnInventorySelect.Subscribe(
        [this, name](InvItem* item) { printed.push_back("select " + name(item)); }));
    subscriptions.push_back(events.OnInventoryDeselect.Subscribe(
        [this, name](InvItem* item) { printed.push_back("deselect " + name(item)); }));
    subscriptions.push_back(events.OnInventoryCombine.Subscribe([this, name](InvItem* item, InvItem* other) {
      printed.push_back("combine " + name(item) + " " + name(other));
    }));
    // The opening cutscene (the detective walks behind the desk) hides the bar until it ends.
    for (int frame = 0; frame < kOpeningFrames; ++frame) {
      const StateHandler* handler = KickStarter::stateHandler();
      if (frame >= 60 && handler && handler->GetGameState() == GameState::Normal) break;
      Frames(1);
    }
    ASSERT_EQ(KickStarter::stateHandler()->GetGameState(), GameState::Normal) << log.Joined();
  }
  void TearDown() override { subscriptions.clear(); }

  void Frames(int n) {
    for (int i = 0; i < n; ++i) engine->RunFrame(Engine::kHeadlessFrameTicks);
  }
  void Tap(int row, int slot) {
    input->Tap(input->NextFrame(), SlotCentre(row, slot));
    Frames(3);
  }
  std::string Carried() const {
    std::string text;
    for (const auto& item : KickStarter::runtimeInventory()->localItems)
      text += (text.empty() ? "" : ", ") +
              (item ? item->label + (item->count > 1 ? " x" + std::to_string(item->count) : "") : "-");
    return text;
  }

  LogCapture log;
  std::unique_ptr<Engine> engine;
  ScriptedInputSource* input = nullptr;
  std::vector<std::string> printed;
  std::vector<Subscription> subscriptions;
};

TEST_F(DemoInventory, TheDrawerTheLetterAndTheGlass) {
  RuntimeInventory& inventory = *KickStarter::runtimeInventory();
  EXPECT_EQ(Carried(), "Magnifying Glass");

  // The desk's drawer opens (the desk's use interaction calls the container's Interact).
  Object* drawer = engine->GetWorld().FindObject("DeskDrawer");
  ASSERT_NE(drawer, nullptr);
  drawer->GetComponent<Container>()->Interact();
  Frames(1);

  Tap(1, 0);  // the letter out of the drawer
  EXPECT_EQ(Carried(), "Magnifying Glass, Signed Letter");
  EXPECT_EQ(drawer->GetComponent<Container>()->FilledSlots(), 1);
  Tap(0, 0);  // the glass in hand
  EXPECT_EQ(inventory.SelectedItem()->label, "Magnifying Glass");
  Tap(0, 1);  // ... on the letter
  Frames(2);
  EXPECT_EQ(Carried(), "Magnifying Glass, Magnified Message");
  EXPECT_TRUE(log.Contains("Under the glass, tiny writing appears beneath the signature.")) << log.Joined();

  Tap(1, 0);  // the coins
  Tap(0, 1);  // the message in hand
  Tap(0, 2);  // ... on the coins: nothing goes with that
  Frames(2);
  EXPECT_TRUE(log.Contains("Those two don't go together.")) << log.Joined();
  EXPECT_EQ(Carried(), "Magnifying Glass, Magnified Message, Coin x3");

  const std::vector<std::string> expected{
      "add Signed Letter 1",      "select Magnifying Glass",        "combine Magnifying Glass Signed Letter",
      "remove Signed Letter 1",   "add Magnified Message 1",        "add Coin 3",
      "select Magnified Message", "combine Magnified Message Coin",
  };
  EXPECT_EQ(printed, expected);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

TEST_F(DemoInventory, ATapOnTheBarCountsAsOverAMenuAndMovesNobody) {
  Player* player = KickStarter::player();
  ASSERT_NE(player, nullptr);
  const Vector3 before = player->GetObject().GetTransform().Position();
  EXPECT_TRUE(KickStarter::playerMenus()->IsPointOverMenu(SlotCentre(0, 0), kScreenHeight));
  EXPECT_FALSE(KickStarter::playerMenus()->IsPointOverMenu({640.f, 200.f}, kScreenHeight));
  Tap(0, 0);
  Frames(30);
  // A walk towards the top of the screen would take the detective well over a unit; settling in place
  // after the opening's walk moves it by less than a hundredth.
  const Vector3 after = player->GetObject().GetTransform().Position();
  EXPECT_NEAR(after.x, before.x, 0.01f);
  EXPECT_NEAR(after.y, before.y, 0.01f);
  EXPECT_EQ(printed, (std::vector<std::string>{"select Magnifying Glass"}));
  Tap(0, 0);
  EXPECT_EQ(printed.back(), "deselect Magnifying Glass");
}

TEST_F(DemoInventory, AHeldPressExaminesInsteadOfSelecting) {
  input->MouseDown(input->NextFrame(), SlotCentre(0, 0));
  Frames(40);  // 0.66 s held
  input->MouseUp(input->NextFrame(), SlotCentre(0, 0));
  Frames(2);
  EXPECT_TRUE(printed.empty());
  EXPECT_EQ(KickStarter::runtimeInventory()->SelectedItem(), nullptr);
  EXPECT_TRUE(log.Contains("A brass magnifying glass, its lens well polished.")) << log.Joined();
}

}  // namespace
}  // namespace PX::Platform
