#include "platform/input/SdlInputSource.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>

namespace PX::Platform {
namespace {

// Events pushed into SDL's queue stand in for a player; only SDL's event subsystem is needed.
class SdlInputSourceTest : public testing::Test {
 protected:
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
    std::strncpy(e.text.text, text, sizeof e.text.text - 1);
    SDL_PushEvent(&e);
  }
  static void PushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }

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

  PushKey(SDL_KEYDOWN, SDLK_q, /*repeat=*/true);
  PushKey(SDL_KEYUP, SDLK_ESCAPE);
  source_.Poll(frame_);
  EXPECT_TRUE(frame_.KeysDown().empty()) << "auto-repeat is no new press";
  EXPECT_TRUE(frame_.GetKey(Key::Q));
  EXPECT_TRUE(frame_.GetKeyUp(Key::Escape));
  EXPECT_FALSE(frame_.QuitRequested());
}

}  // namespace
}  // namespace PX::Platform
