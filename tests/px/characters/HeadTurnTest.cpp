// Head turning: a character's head turns towards its target within a quarter turn of the body, at its
// own speed or at once; a script's turn outranks a hotspot's; the sprite engine keeps the head's
// direction.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "platform/base/Subscription.h"
#include "platform/world/World.h"
#include "px/characters/AnimEngine_SpritesEngine.h"
#include "px/characters/Player.h"
#include "px/events/EventManager.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

// The furthest a head may turn to either side, in radians; the body's rotation is in degrees.
constexpr float kQuarter = std::numbers::pi_v<float> / 2.f;

// A player at the origin with a target on three sides: the lamp to the right at 90 degrees, the
// door above at 0, the clock below at 180. With the body at 180 the clock is straight ahead, the
// lamp a quarter turn to one side and the door behind.
class HeadTurnTest : public ::testing::Test {
 protected:
  HeadTurnTest() {
    game.files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine"},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"name": "Hero", "components": [{"type": "Player"}, {"type": "Paths"}]},
        {"name": "Clock", "position": [0, -3, 0]},
        {"name": "Lamp", "position": [3, 0, 0]},
        {"name": "Door", "position": [0, 3, 0]}]})";
    game.Start();
    Platform::World& world = game.GetEngine().GetWorld();
    hero = world.FindObject("Hero")->GetComponent<Player>();
    clock = world.FindObject("Clock");
    lamp = world.FindObject("Lamp");
    door = world.FindObject("Door");
    set = EventManager::Events().OnSetHeadTurnTarget.Subscribe(
        [this](Char*, Object*, Vector3, bool) { ++sets; });
    cleared = EventManager::Events().OnClearHeadTurnTarget.Subscribe([this](Char*, bool) { ++clears; });
  }
  // The sideways turn relative to the body, negative when anticlockwise: lamp at 90 less body at
  // 180 is -90 degrees, or -kQuarter.
  float Head() const { return hero->GetHeadTurnAngles().x; }

  PX::Test::GameFixture game;
  Player* hero = nullptr;
  Object *clock = nullptr, *lamp = nullptr, *door = nullptr;
  int sets = 0, clears = 0;
  Platform::Subscription set, cleared;
};

TEST_F(HeadTurnTest, TheHeadTurnsTowardsItsTargetWithinAQuarterTurn) {
  hero->SetRotation(180.f);                  // facing the viewer
  hero->SetHeadTurnTarget(lamp, {}, false);  // to the screen's right: a quarter turn anticlockwise
  EXPECT_EQ(sets, 1);
  // Six frames are 0.1 s of the 0.5 s a full change takes, so the head must be between its two
  // ends.
  game.RunFrames(6);
  EXPECT_LT(Head(), 0.f);
  EXPECT_GT(Head(), -kQuarter) << "on its way";
  game.RunFrames(30);  // a full change takes 2 / headTurnSpeed = 0.5 s
  EXPECT_NEAR(Head(), -kQuarter, 1e-4f);

  hero->SetHeadTurnTarget(door, {0.5f, 0, 0}, true);  // behind it: no further than a quarter turn
  // For a target behind, the limit may be met on either side, so only the size of the turn is
  // compared.
  EXPECT_NEAR(std::abs(Head()), kQuarter, 1e-4f) << "at once";
  hero->SetHeadTurnTarget(clock, {}, true);  // straight ahead
  EXPECT_NEAR(Head(), 0.f, 1e-4f);
  EXPECT_TRUE(hero->IsHeadTurning()) << "it still has a target";

  hero->SetHeadTurnTarget(lamp, {}, true);
  hero->ClearHeadTurnTarget(false);
  EXPECT_EQ(clears, 1);
  // Cleared without the instant flag, the head turns back at its own speed; 40 frames, about 0.67
  // s, outlast the 0.5 s.
  game.RunFrames(40);
  EXPECT_NEAR(Head(), 0.f, 1e-4f) << "back to the body's facing";
  EXPECT_FALSE(hero->IsHeadTurning());
}

TEST_F(HeadTurnTest, AScriptsTurnOutranksAHotspotsAndARemovedTargetIsLetGo) {
  hero->SetRotation(180.f);
  hero->SetHeadTurnTarget(lamp, {}, true, HeadFacing::Manual);
  // Rank decides, not order: the later hotspot call is dropped while a manual target is held, and
  // a hotspot's clear is ignored in the same way.
  hero->SetHeadTurnTarget(door, {}, true, HeadFacing::Hotspot);
  EXPECT_EQ(hero->headTurnTarget.Get(), lamp) << "a hotspot does not replace a script's target";
  hero->ClearHeadTurnTarget(true, HeadFacing::Hotspot);
  EXPECT_EQ(hero->headTurnTarget.Get(), lamp) << "nor clear it";
  hero->ClearHeadTurnTarget(true, HeadFacing::Manual);
  EXPECT_EQ(hero->headFacing, HeadFacing::None);

  hero->lockHotspotHeadTurning = true;
  hero->SetHeadTurnTarget(door, {}, true, HeadFacing::Hotspot);
  EXPECT_EQ(hero->headTurnTarget.Get(), nullptr) << "a player can refuse hotspots' turns";

  hero->SetHeadTurnTarget(lamp, {}, true);
  // Nobody clears the turn here: the character has to notice during its frames that the target is
  // gone, drop the facing and bring the head back to centre.
  game.GetEngine().GetWorld().Destroy(*lamp);
  game.RunFrames(40);
  EXPECT_EQ(hero->headFacing, HeadFacing::None);
  EXPECT_NEAR(Head(), 0.f, 1e-4f);
}

TEST(SpritesEngineHead, TheHeadsDirectionIsTheFacingTurnedByTheHead) {
  struct Case {
    float degrees;
    bool diagonals;
    const char* suffix;
  };
  // Without diagonals each direction covers 90 degrees round its axis, so the border between U and
  // R is at 45: 44 is U, 46 is R. With diagonals it covers 45, so 200 is within 22.5 of 180 and
  // still D. Angles outside 0 to 360 wrap: -90 is 270, L; -135 is 225, DL; 725 is 5, U.
  const Case cases[] = {{0, false, "U"},   {44, false, "U"},   {46, false, "R"}, {180, false, "D"},
                        {-90, false, "L"}, {45, true, "UR"},   {200, true, "D"}, {315, true, "UL"},
                        {359, true, "U"},  {-135, true, "DL"}, {725, false, "U"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.degrees);
    EXPECT_EQ(AnimEngine_SpritesEngine::DirectionSuffix(c.degrees, c.diagonals), c.suffix);
  }
}

}  // namespace
}  // namespace PX
