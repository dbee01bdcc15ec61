/*
 * Drives an InputFrame by hand and checks what it reports about buttons, keys, text and touches.
 * StartNewFrame() marks the boundary: it clears what belongs to a single frame, such as edges and
 * text, and keeps what lasts, such as held keys and the mouse position. Touches also move on to
 * their next phase there, and SetFrameTime() comes after a frame's touch calls so that their times
 * can be worked out.
 */
#include "platform/input/InputFrame.h"

#include <gtest/gtest.h>

namespace PX::Platform {
namespace {

TEST(InputFrame, ButtonsShowDownHeldAndUpOnTheirFrames) {
  InputFrame frame;
  frame.StartNewFrame();
  frame.PressMouseButton(MouseButton::Left);
  EXPECT_TRUE(frame.GetMouseButtonDown(MouseButton::Left));
  EXPECT_TRUE(frame.GetMouseButton(MouseButton::Left));

  frame.StartNewFrame();
  EXPECT_FALSE(frame.GetMouseButtonDown(MouseButton::Left));
  EXPECT_TRUE(frame.GetMouseButton(MouseButton::Left)) << "held across frames";
  // The button is still held from the frame before, so this press changes nothing and must not
  // count as a click.
  frame.PressMouseButton(MouseButton::Left);
  EXPECT_FALSE(frame.GetMouseButtonDown(MouseButton::Left)) << "a second press while held is no new edge";

  frame.StartNewFrame();
  frame.ReleaseMouseButton(MouseButton::Left);
  EXPECT_TRUE(frame.GetMouseButtonUp(MouseButton::Left));
  EXPECT_FALSE(frame.GetMouseButton(MouseButton::Left));
  EXPECT_FALSE(frame.GetMouseButtonUp(MouseButton::Right));
}

// Press and release both fall between two StartNewFrame() calls. The held state ends up false, so
// code that looked at it alone would miss the click; the two edges are kept apart from it and both
// stay set.
TEST(InputFrame, AClickBetweenTwoFramesIsNotLost) {
  InputFrame frame;
  frame.StartNewFrame();
  frame.PressKey(Key::Space);
  frame.ReleaseKey(Key::Space);
  frame.PressMouseButton(MouseButton::Right);
  frame.ReleaseMouseButton(MouseButton::Right);

  EXPECT_TRUE(frame.GetKeyDown(Key::Space));
  EXPECT_TRUE(frame.GetKeyUp(Key::Space));
  EXPECT_FALSE(frame.GetKey(Key::Space));
  EXPECT_TRUE(frame.GetMouseButtonDown(MouseButton::Right));
  EXPECT_TRUE(frame.GetMouseButtonUp(MouseButton::Right));
}

TEST(InputFrame, PerFrameEventsClearButPositionAndHeldKeysStay) {
  InputFrame frame;
  frame.StartNewFrame();
  frame.MoveMouse({10, 20});
  frame.PressKey(Key::LeftShift);
  frame.AddText("é");
  frame.AddText("a");
  frame.RequestQuit();
  EXPECT_EQ(frame.Text(), "éa");
  EXPECT_EQ(frame.KeysDown(), std::vector<Key>{Key::LeftShift});

  frame.StartNewFrame();
  // Frames count from 0, so the second start gives 1.
  EXPECT_EQ(frame.Number(), 1);
  EXPECT_EQ(frame.MousePosition(), (Vector2{10, 20}));
  EXPECT_TRUE(frame.GetKey(Key::LeftShift));
  EXPECT_TRUE(frame.KeysDown().empty());
  EXPECT_TRUE(frame.Text().empty());
  EXPECT_FALSE(frame.QuitRequested());
}

TEST(InputFrame, TouchesGoThroughTheirPhases) {
  InputFrame frame;
  frame.StartNewFrame();
  frame.BeginTouch(7, {1, 1});
  frame.BeginTouch(8, {5, 5});
  frame.EndTouch(8, {5, 6});  // a quick tap, lifted before the frame was seen
  ASSERT_EQ(frame.Touches().size(), 2u);
  EXPECT_EQ(frame.FindTouch(7)->phase, TouchPhase::Began);
  // The touch has already been lifted, but Began is shown first. Ended, with the lifted position,
  // waits for the next frame, so a reader sees both phases.
  EXPECT_EQ(frame.FindTouch(8)->phase, TouchPhase::Began);

  frame.StartNewFrame();
  EXPECT_EQ(frame.FindTouch(7)->phase, TouchPhase::Stationary);
  EXPECT_EQ(frame.FindTouch(8)->phase, TouchPhase::Ended);
  EXPECT_EQ(frame.FindTouch(8)->position, (Vector2{5, 6}));
  frame.MoveTouch(7, {2, 3});
  EXPECT_EQ(frame.FindTouch(7)->phase, TouchPhase::Moved);

  frame.StartNewFrame();
  EXPECT_EQ(frame.FindTouch(8), nullptr) << "gone the frame after it ended";
  // Unlike the quick tap above, touch 7 began in an earlier frame, so its end shows at once.
  frame.EndTouch(7, {2, 3}, /*canceled=*/true);
  EXPECT_EQ(frame.FindTouch(7)->phase, TouchPhase::Canceled);

  frame.StartNewFrame();
  EXPECT_TRUE(frame.Touches().empty());
}

TEST(InputFrame, KeysHaveNames) {
  EXPECT_EQ(KeyName(Key::Escape), "Escape");
  EXPECT_EQ(KeyFromName("Alpha3"), Key::Alpha3);
  EXPECT_EQ(KeyFromName("UpArrow"), Key::UpArrow);
  // "None" is refused like an unknown name, so a key read from text is a real key.
  EXPECT_EQ(KeyFromName("None"), std::nullopt);
  EXPECT_EQ(KeyFromName("Hyper"), std::nullopt);
}

// A touch's delta is its move this frame; its delta time the unscaled time between its last two moves.
TEST(InputFrame, TouchesKnowTheirMoveAndTheTimeSinceTheyLastChanged) {
  InputFrame frame;
  frame.StartNewFrame();
  frame.BeginTouch(1, {10, 10});
  // Called after the touch calls of the frame, as in the later frames here. This gives the touch
  // its first time, 1.0, from which the next move is measured.
  frame.SetFrameTime(1.0);
  EXPECT_EQ(frame.FindTouch(1)->delta, (Vector2{0, 0}));
  EXPECT_EQ(frame.FindTouch(1)->deltaTime, 0.0) << "the frame it began";

  frame.StartNewFrame();
  frame.MoveTouch(1, {12, 10});
  frame.MoveTouch(1, {15, 11});
  frame.SetFrameTime(1.25);
  // From (10, 10) to (15, 11), the sum of steps (2, 0) and (3, 1). The time is 1.25 - 1.0 = 0.25.
  EXPECT_EQ(frame.FindTouch(1)->delta, (Vector2{5, 1})) << "both moves of the frame";
  EXPECT_DOUBLE_EQ(frame.FindTouch(1)->deltaTime, 0.25);

  frame.StartNewFrame();
  frame.SetFrameTime(1.5);  // still: no move, the last change's time kept
  EXPECT_EQ(frame.FindTouch(1)->delta, (Vector2{0, 0}));
  frame.StartNewFrame();
  frame.EndTouch(1, {16, 11});
  frame.SetFrameTime(2.0);
  EXPECT_EQ(frame.FindTouch(1)->delta, (Vector2{1, 0}));
  // The still frame at 1.5 did not reset the clock: 2.0 - 1.25 = 0.75, where counting from the
  // last frame would give 0.5.
  EXPECT_DOUBLE_EQ(frame.FindTouch(1)->deltaTime, 0.75) << "since it last moved, not since the last frame";
}

}  // namespace
}  // namespace PX::Platform
