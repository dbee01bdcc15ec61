/*
 * Sends a frame's input through its text form and back, and checks the errors for text that does
 * not parse. Events recorded by one InputFrame are appended to a string, split into words, parsed
 * one event at a time and applied to a second frame, which must then match the first. Bad input
 * must give a message and leave the reading position alone.
 */
#include "platform/input/InputEvent.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/input/InputFrame.h"

namespace PX::Platform {
namespace {

using Kind = InputEvent::Kind;

// The words are views into text, so the string must outlive them. A space at the front of the rest
// gives no word: "a  b" yields "a", skips the empty piece, then yields "b".
std::vector<std::string_view> Split(const std::string& text) {
  std::vector<std::string_view> words;
  std::string_view rest(text);
  while (!rest.empty()) {
    std::size_t space = rest.find(' ');
    if (space != 0) words.push_back(rest.substr(0, space));
    if (space == std::string_view::npos) break;
    rest.remove_prefix(space + 1);
  }
  return words;
}

// A frame's input written as text and read back, applied to a fresh frame, is the same input.
TEST(InputEvent, AFramesEventsReadBackAndReplayToTheSameInput) {
  InputFrame played;
  played.StartNewFrame();
  played.MoveMouse({640.25f, 0.1f});
  played.PressMouseButton(MouseButton::Right);
  played.PressKey(Key::Escape);
  // The text holds a space and a line break, and Split cuts at spaces, so the round trip works
  // only if the written form hides them.
  played.AddText("a 字\n");
  played.AddText("");
  played.BeginTouch(3, {1.f / 3, 719.f});
  played.BeginTouch(4, {10, 10});
  played.EndTouch(4, {12, 11}, true);
  played.Resize(800, 600);
  played.RequestQuit();
  // One event for each of the ten calls above, the empty text included.
  ASSERT_EQ(played.Events().size(), 10u);

  std::string text;
  for (const InputEvent& e : played.Events()) AppendInputEventText(e, text);
  const std::vector<std::string_view> words = Split(text);
  InputFrame replayed;
  replayed.StartNewFrame();
  std::string error;
  // There is no step in the loop header: ParseInputEvent moves at past the words it used. A failed
  // parse leaves at where it was, and the ASSERT then ends the test instead of looping forever.
  for (std::size_t at = 0; at < words.size();) {
    std::optional<InputEvent> e = ParseInputEvent(words, at, error);
    ASSERT_TRUE(e) << error << " in: " << text;
    ApplyInputEvent(*e, replayed);
  }
  EXPECT_EQ(replayed.Events(), played.Events()) << text;
  EXPECT_EQ(replayed.MousePosition(), played.MousePosition());
  EXPECT_TRUE(replayed.GetMouseButtonDown(MouseButton::Right));
  EXPECT_TRUE(replayed.GetKeyDown(Key::Escape));
  EXPECT_EQ(replayed.Text(), "a 字\n");
  ASSERT_EQ(replayed.Touches().size(), 2u);
  EXPECT_EQ(replayed.Touches()[0].position, (Vector2{1.f / 3, 719.f})) << "positions read back to the bit";
  EXPECT_EQ(replayed.Touches()[1].phase, TouchPhase::Canceled);
  EXPECT_EQ(replayed.Resized(), (std::array<int, 2>{800, 600}));
  EXPECT_TRUE(replayed.QuitRequested());

  replayed.StartNewFrame();
  EXPECT_TRUE(replayed.Events().empty()) << "each frame keeps only its own events";
}

TEST(InputEvent, WordsThatAreNoEventSayWhy) {
  struct Case {
    std::string text;
    const char* why;
  };
  // The cases tell three failures apart: an unknown event name, too few values, and values of the
  // right count that cannot be used, such as a width of 0.
  for (const Case& c : {
           Case{"jump 1 2", "unknown input event 'jump'"},
           Case{"mousemove 1", "'mousemove' needs 2 values"},
           Case{"mousemove 1 nan", "bad values for 'mousemove'"},
           Case{"mousedown Thumb", "bad values for 'mousedown'"},
           Case{"keydown None", "bad values for 'keydown'"},
           Case{"text 4", "bad values for 'text'"},
           Case{"text zz", "bad values for 'text'"},
           Case{"touchdown x 1 2", "bad values for 'touchdown'"},
           Case{"resize 0 600", "bad values for 'resize'"},
       }) {
    const std::vector<std::string_view> words = Split(c.text);
    std::size_t at = 0;
    std::string error;
    EXPECT_FALSE(ParseInputEvent(words, at, error)) << c.text;
    EXPECT_EQ(error, c.why) << c.text;
    EXPECT_EQ(at, 0u) << c.text;
  }
}

}  // namespace
}  // namespace PX::Platform
