/*
 * Opens a small window on SDL's dummy video driver, draws one rectangle, reads the pixels back and
 * checks that destroying the window also shuts down SDL's video subsystem. The driver hint has to
 * be set before Open runs, and the pixels are read between BeginFrame and EndFrame. A second case
 * asks for a width of zero and expects a null result and a logged error.
 */
#include "platform/render/WindowBackend.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

// SDL's dummy video driver: a real window back end, without a display.
class DummyVideo {
 public:
  DummyVideo() { SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "dummy", SDL_HINT_OVERRIDE); }
  ~DummyVideo() { SDL_ResetHint(SDL_HINT_VIDEODRIVER); }
};

TEST(WindowBackend, DrawsReadsBackAndClosesVideo) {
  DummyVideo video;
  LogCapture log;  // the dummy driver has no accelerated renderer, which is reported
  std::unique_ptr<WindowBackend> window =
      WindowBackend::Open({.title = "test", .size = {64, 48}, .vsync = false});
  if (!window) GTEST_SKIP() << "no dummy video driver in this SDL";

  EXPECT_EQ(window->ScreenSize(), (PixelSize{64, 48}));
  EXPECT_FALSE(window->RendererName().empty());
  window->BeginFrame(Color::Black());
  window->FillRect({8, 8, 8, 8}, {0, 1, 0, 1});
  Image image = window->ReadPixels();
  window->EndFrame();

  ASSERT_EQ(image.width, 64);
  ASSERT_EQ(image.height, 48);
  // The rectangle covers 8 to 15 on both axes, so (10, 10) is inside it and (20, 20) keeps the
  // clear colour.
  EXPECT_EQ(image.ColorAt(10, 10), (Color{0, 1, 0, 1}));
  EXPECT_EQ(image.ColorAt(20, 20), Color::Black());
  window.reset();
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

TEST(WindowBackend, RefusesAnEmptySize) {
  LogCapture log;
  EXPECT_EQ(WindowBackend::Open({.size = {0, 480}}), nullptr);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "0x480"));
}

}  // namespace
}  // namespace PX::Platform
