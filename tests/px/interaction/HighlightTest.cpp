// Highlights over time: fades, reversals, flashes with a hold, pulses, cancelling, a zero fade time, and
// the material colours they write.
#include "px/interaction/Highlight.h"

#include <gtest/gtest.h>

#include <cmath>
#include "../scripting/ListWorld.h"

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/SpriteRenderer.h"

namespace PX {
namespace {

using Test::ListWorld;

// Builds a desk with a child drawer and a highlight on the desk. With the fixture's values the
// intensity runs from 1 to 2 in half a second, and the times and colours expected in the tests
// follow from that.
class HighlightTest : public ::testing::Test {
 protected:
  HighlightTest() {
    Object& object = world.engine.GetWorld().CreateObject("Desk");
    sprite = object.AddComponent<Platform::SpriteRenderer>();
    // Grey at 0.5 doubles to exactly 1, and the alpha of 0.8 differs from the colours, so a
    // highlight that also scaled alpha would be noticed.
    sprite->materialColor = {0.5f, 0.5f, 0.5f, 0.8f};
    Object& child = world.engine.GetWorld().CreateObject("Drawer");
    // The drawer has no highlight of its own; being a child of the desk is what lets the desk's
    // highlight reach its sprite.
    child.GetTransform().SetParent(&object.GetTransform());
    childSprite = child.AddComponent<Platform::SpriteRenderer>();
    glow = object.AddComponent<Highlight>();
    glow->fadeTime = 0.5f;
  }
  // Frames of 1/60 s; the state handler updates registered highlights each frame.
  void Seconds(double s) { world.RunSeconds(s); }

  ListWorld world;
  Platform::SpriteRenderer* sprite = nullptr;
  Platform::SpriteRenderer* childSprite = nullptr;
  Highlight* glow = nullptr;
};

TEST_F(HighlightTest, FadesUpAndReversesFromTheCurrentIntensity) {
  glow->HighlightOn();
  Seconds(0.25);
  const float halfway = glow->GetIntensity();
  // Half of the 0.5 s fade covers half of the range from 1 to 2, which gives 1.5. The tolerance
  // allows for time advancing in whole frames.
  EXPECT_NEAR(halfway, 1.5f, 0.05f);
  glow->HighlightOn();  // already fading up: nothing changes
  glow->HighlightOff();
  world.RunFrame();
  EXPECT_NEAR(glow->GetIntensity(), halfway, 0.05f) << "the fade down starts where the fade up was";
  // From about 1.5 the way down takes about 0.25 s, so 0.3 s is enough. A fade down that began at
  // 2 would need the full 0.5 s and still be running.
  Seconds(0.3);
  EXPECT_FLOAT_EQ(glow->GetIntensity(), 1.f);
  EXPECT_EQ(glow->GetState(), HighlightState::None);
  glow->HighlightOn();
  Seconds(0.6);
  EXPECT_FLOAT_EQ(glow->GetIntensity(), 2.f);
  EXPECT_EQ(glow->GetState(), HighlightState::On);
}

TEST_F(HighlightTest, BrightensMaterialColoursOnlyAndLeavesTheColourAlone) {
  sprite->color = {1.f, 1.f, 1.f, 0.25f};  // a script's fade
  glow->HighlightOnInstant();
  // The material's red goes from 0.5 to 0.5 * 2 = 1, and the drawer's green reaches 2, so results
  // above 1 are not cut off.
  EXPECT_FLOAT_EQ(sprite->materialColor.r, 1.f);
  EXPECT_FLOAT_EQ(sprite->materialColor.a, 0.8f) << "only red, green and blue";
  EXPECT_FLOAT_EQ(childSprite->materialColor.g, 2.f) << "children too";
  EXPECT_FLOAT_EQ(sprite->color.a, 0.25f);
  glow->HighlightOffInstant();
  EXPECT_FLOAT_EQ(sprite->materialColor.r, 0.5f);
  EXPECT_EQ(glow->GetState(), HighlightState::None);
}

TEST_F(HighlightTest, TheDrawnTintIsTheColourTimesTheMaterialColourUnclamped) {
  sprite->sprite = "missing.png";  // drawn as a placeholder, with the sprite's tint all the same
  sprite->color = {1.f, 1.f, 1.f, 0.5f};
  Object& camera = world.engine.GetWorld().CreateObject("MainCamera");
  camera.AddComponent<Platform::Camera>();
  glow->HighlightOnInstant();  // the fixture's grey material colour (0.5), at intensity 2
  Platform::RecordingBackend backend({100, 100});
  Platform::Renderer2D renderer(backend);
  auto drawDesk = [&]() -> Platform::DrawEntry {
    Platform::LogCapture quiet;
    backend.BeginFrame(Color::Black());
    renderer.Draw(world.engine.GetWorld());
    for (const auto& e : backend.DrawList())
      if (e.label == "Desk") return e;
    // A lambda that returns a value cannot use the ASSERT macros, so the failure is recorded here
    // and an empty entry is returned for the checks that follow.
    ADD_FAILURE() << "the desk was not drawn";
    return {};
  };
  Platform::DrawEntry desk = drawDesk();
  EXPECT_FLOAT_EQ(desk.color.r, 1.f) << "grey 0.5 at intensity 2";
  EXPECT_FLOAT_EQ(desk.color.a, 0.4f) << "the fade (0.5) times the material's own alpha (0.8)";
  sprite->color.a = 0.25f;  // a fade during the highlight
  // Turned on a second time while already on. Green must still be 0.5 * 2 = 1 below, so the
  // brightening starts from the original colour and does not build up. The alpha becomes 0.25 *
  // 0.8 = 0.2.
  glow->HighlightOnInstant();
  desk = drawDesk();
  EXPECT_FLOAT_EQ(desk.color.a, 0.2f) << "the fade survives the highlight";
  EXPECT_FLOAT_EQ(desk.color.g, 1.f);
}

TEST_F(HighlightTest, FlashHoldsThenFadesAndCancelEndsTheHold) {
  glow->flashHoldTime = 0.2f;
  glow->Flash();
  // The fade up ends at 0.5 s and the hold would last until 0.7 s, so 0.55 s falls inside the
  // hold.
  Seconds(0.55);
  EXPECT_EQ(glow->GetDirection(), 0) << "holding at the top";
  EXPECT_FLOAT_EQ(glow->GetIntensity(), 2.f);
  EXPECT_FLOAT_EQ(glow->GetFlashAlpha(0.f), 1.f);
  glow->Flash();  // already flashing: ignored
  EXPECT_EQ(glow->GetDirection(), 0);
  glow->CancelFlash();
  // Two frames are about 0.03 s, while some 0.15 s of the hold is left, so a downward direction
  // now can come only from the cancel.
  world.RunFrames(2);
  EXPECT_EQ(glow->GetDirection(), -1) << "the hold ended after a frame";
  Seconds(0.6);
  EXPECT_EQ(glow->GetState(), HighlightState::None);
  EXPECT_FLOAT_EQ(glow->GetFlashTime(), 1.f);
}

TEST_F(HighlightTest, PulseGoesOnUntilTurnedOff) {
  glow->Pulse();
  // One way takes 0.5 s, so the pulse turns down at 0.5 s and up again at 1.0 s. The checks at
  // 0.55 s and 1.1 s fall just after each turn.
  Seconds(0.55);
  EXPECT_EQ(glow->GetDirection(), -1);
  Seconds(0.55);
  EXPECT_EQ(glow->GetDirection(), 1) << "back up again";
  EXPECT_EQ(glow->GetState(), HighlightState::Pulse);
  glow->HighlightOffInstant();
  EXPECT_EQ(glow->GetState(), HighlightState::None);
}

TEST_F(HighlightTest, AZeroFadeTimeOrAnEmptyRangeEndsAtOnce) {
  glow->fadeTime = 0.f;
  glow->HighlightOn();
  world.RunFrame();
  EXPECT_FLOAT_EQ(glow->GetIntensity(), 2.f);
  EXPECT_EQ(glow->GetState(), HighlightState::On);
  glow->fadeTime = -1.f;
  glow->HighlightOff();
  world.RunFrame();
  EXPECT_FLOAT_EQ(glow->GetIntensity(), 1.f);
  // Minimum and maximum equal: no move-back, no division by the empty range.
  glow->fadeTime = 0.5f;
  glow->maxHighlight = 1.f;
  // On and off follow each other without a frame between them, so the reversal happens while the
  // range is 1 - 1 = 0.
  glow->HighlightOn();
  glow->HighlightOff();
  world.RunFrame();
  EXPECT_TRUE(std::isfinite(glow->GetIntensity()));
  EXPECT_FLOAT_EQ(glow->GetIntensity(), 1.f);
}

TEST_F(HighlightTest, MinimumIsClampedAndItsOperationsAreCallableByName) {
  // The minimum is kept between 1 and the top intensity of 2, so 5 becomes 2 and -3 becomes 1.
  glow->SetMinHighlight(5.f);
  EXPECT_FLOAT_EQ(glow->GetMinHighlight(), 2.f);
  glow->SetMinHighlight(-3.f);
  EXPECT_FLOAT_EQ(glow->GetMinHighlight(), 1.f);
  auto& types = Platform::Runtime::Current().Types();
  // The state is checked after each call by name, because the returned true alone would not show
  // that the operation ran.
  EXPECT_TRUE(types.Call(*glow, "HighlightOnInstant"));
  EXPECT_EQ(glow->GetState(), HighlightState::On);
  EXPECT_TRUE(types.Call(*glow, "HighlightOffInstant"));
  EXPECT_EQ(glow->GetState(), HighlightState::None);
}

}  // namespace
}  // namespace PX
