/*
 * Plays input that was queued in advance for numbered frames and checks what the InputFrame holds
 * after each poll. Play() turns every polled frame into one line of text, so a test can compare a
 * whole run with a list. Frame numbers start at 0, and a step may be queued in any order or even
 * after its frame has gone by.
 */
#include "platform/input/ScriptedInputSource.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace PX::Platform {
namespace {

// Polls `frames` frames and writes one line a frame of what the frame held.
std::vector<std::string> Play(ScriptedInputSource& source, InputFrame& frame, int frames) {
  std::vector<std::string> lines;
  for (int i = 0; i < frames; ++i) {
    // Poll() also starts the new frame, so there is no StartNewFrame() here and the frame's number
    // goes up by itself.
    source.Poll(frame);
    std::string line = std::to_string(frame.Number()) + ":";
    if (frame.GetMouseButtonDown(MouseButton::Left)) line += " down";
    if (frame.GetMouseButtonUp(MouseButton::Left)) line += " up";
    for (Key k : frame.KeysDown()) line += " key " + std::string(KeyName(k));
    for (Key k : frame.KeysUp()) line += " release " + std::string(KeyName(k));
    if (!frame.Text().empty()) line += " text " + frame.Text();
    for (const Touch& t : frame.Touches())
      line += " touch " + std::to_string(t.id) + " " + std::string(EnumName(t.phase));
    if (frame.QuitRequested()) line += " quit";
    lines.push_back(line);
  }
  return lines;
}

// The steps are queued out of order on purpose. Tap(2) presses on frame 2 and releases on frame 3,
// and PressKey(1) likewise lets go on frame 2. In TouchDown(3, 4, ...) the frame comes first, then
// the touch's id.
TEST(ScriptedInputSource, PlaysEachStepOnItsFrame) {
  ScriptedInputSource source;
  source.Quit(5);
  source.Tap(2, {120, 80});
  source.PressKey(1, Key::Escape);
  source.TypeText(3, "Holmes");
  source.TouchDown(3, 4, {1, 1});
  source.TouchUp(4, 4, {1, 1});
  InputFrame frame;

  EXPECT_EQ(Play(source, frame, 6), (std::vector<std::string>{
                                        "0:",
                                        "1: key Escape",
                                        "2: down release Escape",
                                        "3: up text Holmes touch 4 Began",
                                        "4: touch 4 Ended",
                                        "5: quit",
                                    }));
  EXPECT_EQ(frame.MousePosition(), (Vector2{120, 80}));
  EXPECT_TRUE(source.IsDone());
}

// The three steps each set the mouse position, so the final (3, 3) shows that they ran in the
// order queued, while the button pressed in between stays down.
TEST(ScriptedInputSource, StepsForTheSameFrameKeepTheirOrder) {
  ScriptedInputSource source;
  source.MoveMouse(0, {1, 1});
  source.MouseDown(0, {2, 2});
  source.MoveMouse(0, {3, 3});
  InputFrame frame;
  source.Poll(frame);
  EXPECT_EQ(frame.MousePosition(), (Vector2{3, 3}));
  EXPECT_TRUE(frame.GetMouseButton(MouseButton::Left));
}

TEST(ScriptedInputSource, AStepForAFramePastPlaysAtTheNextPoll) {
  ScriptedInputSource source;
  InputFrame frame;
  Play(source, frame, 3);
  EXPECT_EQ(source.NextFrame(), 3);
  source.Tap(0, {5, 5});  // both its halves are late: a click within one frame, which still counts
  // NextFrame() is 3, so this tap goes down on frame 4 and up on frame 5, apart from the late one
  // that plays whole on frame 3.
  source.Tap(source.NextFrame() + 1, {6, 6});

  EXPECT_EQ(Play(source, frame, 4), (std::vector<std::string>{"3: down up", "4: down", "5: up", "6:"}));
}

}  // namespace
}  // namespace PX::Platform
