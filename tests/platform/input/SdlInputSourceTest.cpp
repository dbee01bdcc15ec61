/*
 * Pushes events into SDL's own queue and checks how SdlInputSource turns them into an InputFrame.
 * The helpers build the event kinds used most, and the tests fill in rarer ones by hand. A single
 * Poll() takes in everything pushed since the one before, so what is pushed between two polls
 * lands in the same frame.
 */
#include "platform/input/SdlInputSource.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace PX::Platform {
namespace {

// Events pushed into SDL's queue stand in for a player; only SDL's event subsystem is needed.
class SdlInputSourceTest : public testing::Test {
 protected:
  // SDL_PushEvent copies the event into the queue, so a local one is enough. The coordinates are
  // SDL's, with y counted down from the top.
  static void PushMouseButton(Uint32 type, Uint8 button, int x, int y) {
    SDL_Event e{};
    e.type = type;
    e.button.button = button;
    e.button.x = x;
    e.button.y = y;
    SDL_PushEvent(&e);
  }
  static void PushKey(Uint32 type, SDL_Keycode key, bool repeat = false) {
    SDL_Event e{};
    e.type = type;
    e.key.keysym.sym = key;
    e.key.repeat = repeat ? 1 : 0;
    SDL_PushEvent(&e);
  }
  static void PushText(const char* text) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    // The event starts zeroed and one byte fewer than the buffer is copied, so the text stays
    // terminated even when it is cut short.
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }
  static void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

  // The height is what turns SDL's y around: the rows are 0 to 599, so y becomes 599 - y.
  SdlInputSource source_{PixelSize{800, 600}};
  InputFrame frame_;
};

TEST_F(SdlInputSourceTest, MouseComesFromTheBottomLeft) {
  PushMouseButton(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 0);
  source_.Poll(frame_);
  EXPECT_TRUE(frame_.GetMouseButtonDown(MouseButton::Left));
  EXPECT_EQ(frame_.MousePosition(), (Vector2{10, 599})) << "the top row";

  PushMouseButton(SDL_MOUSEBUTTONUP, SDL_BUTTON_LEFT, 30, 599);
  source_.Poll(frame_);
  EXPECT_TRUE(frame_.GetMouseButtonUp(MouseButton::Left));
  EXPECT_EQ(frame_.MousePosition(), (Vector2{30, 0})) << "the bottom row";
}

TEST_F(SdlInputSourceTest, KeysTextAndQuit) {
  PushKey(SDL_KEYDOWN, SDLK_ESCAPE);
  PushKey(SDL_KEYDOWN, SDLK_q);
  PushText("q");
  PushQuit();
  source_.Poll(frame_);
  EXPECT_EQ(frame_.KeysDown(), (std::vector<Key>{Key::Escape, Key::Q}));
  EXPECT_EQ(frame_.Text(), "q");
  EXPECT_TRUE(frame_.QuitRequested());

  // q was not released after the first poll, so this is the repeat SDL sends for a held key. It
  // must leave the key held without a second press.
  PushKey(SDL_KEYDOWN, SDLK_q, /*repeat=*/true);
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  source_.Poll(frame_);
  EXPECT_TRUE(frame_.KeysDown().empty()) << "auto-repeat is no new press";
  EXPECT_TRUE(frame_.GetKey(Key::Q));
  EXPECT_TRUE(frame_.GetKeyUp(Key::Escape));
  EXPECT_FALSE(frame_.QuitRequested());
}

// Mouse events SDL makes from touches, and touches it makes from the mouse, are dropped; the device's own
// events of each kind come through.
TEST_F(SdlInputSourceTest, EachDeviceSpeaksForItselfOnly) {
  SDL_Event fromTouch{};
  fromTouch.type = SDL_MOUSEBUTTONDOWN;
  fromTouch.button.which = SDL_TOUCH_MOUSEID;
  fromTouch.button.button = SDL_BUTTON_LEFT;
  SDL_PushEvent(&fromTouch);
  // The same event can be reused because the first push made a copy. SDL_Event is a union, so the
  // motion fields share memory with the button fields, and which is set again for the new type.
  fromTouch.type = SDL_MOUSEMOTION;
  fromTouch.motion.which = SDL_TOUCH_MOUSEID;
  fromTouch.motion.x = 5;
  SDL_PushEvent(&fromTouch);
  SDL_Event fromMouse{};
  fromMouse.type = SDL_FINGERDOWN;
  fromMouse.tfinger.touchId = SDL_MOUSE_TOUCHID;
  SDL_PushEvent(&fromMouse);
  SDL_Event finger{};
  finger.type = SDL_FINGERDOWN;
  finger.tfinger.touchId = 1;
  finger.tfinger.fingerId = 4;
  finger.tfinger.x = 0.5f;
  SDL_PushEvent(&finger);
  source_.Poll(frame_);
  EXPECT_FALSE(frame_.GetMouseButton(MouseButton::Left));
  // The dropped motion would have put x at 5, and a position taken from the finger would also show
  // here.
  EXPECT_EQ(frame_.MousePosition(), (Vector2{0, 0}));
  ASSERT_EQ(frame_.Touches().size(), 1u);
  // The touch's id is SDL's fingerId, not the touchId of the device.
  EXPECT_EQ(frame_.Touches()[0].id, 4);
}

TEST_F(SdlInputSourceTest, BackButtonCompositionAndANewWindowSize) {
  PushKey(SDL_KEYDOWN, SDLK_AC_BACK);
  SDL_Event edit{};
  edit.type = SDL_TEXTEDITING;
  std::strncpy(edit.edit.text, "zhong", sizeof edit.edit.text - 1);
  // The cursor's place inside the text still being composed, here after "zho".
  edit.edit.start = 3;
  SDL_PushEvent(&edit);
  SDL_Event resized{};
  resized.type = SDL_WINDOWEVENT;
  resized.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
  resized.window.data1 = 1024;
  resized.window.data2 = 768;
  SDL_PushEvent(&resized);
  source_.Poll(frame_);
  EXPECT_TRUE(frame_.GetKeyDown(Key::Back));
  EXPECT_EQ(frame_.Composition(), "zhong");
  EXPECT_EQ(frame_.CompositionCursor(), 3);
  EXPECT_EQ(frame_.Resized(), (std::array<int, 2>{1024, 768}));

  PushText("中");
  source_.Poll(frame_);
  EXPECT_EQ(frame_.Text(), "中");
  EXPECT_EQ(frame_.Composition(), "zhong") << "until the input method says otherwise";
  // The size is reported in the frame of the change; {0, 0} means no change.
  EXPECT_EQ(frame_.Resized(), (std::array<int, 2>{0, 0}));
}

}  // namespace
}  // namespace PX::Platform
