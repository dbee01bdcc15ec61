// The study in a real window on an X display: xdotool sends real X clicks (pixels from the window's top
// left) through SDL to the game, which reads them as touches from the bottom left, so the flip between input
// and drawing coordinates is exercised end to end. The same taps are scripted into a headless twin on the
// software back end; the caption each draws above the desk must match. Run by .ci/run under xvfb-run.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "game/HotspotCaption.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/input/SdlInputSource.h"
#include "platform/render/Image.h"
#include "platform/render/RenderBackend.h"
#include "platform/time/Scheduler.h"
#include "platform/world/Object.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInteraction.h"
#include "support/CommandRun.h"

namespace PX::Platform {
namespace {

constexpr const char* kTitle = "Pennatrix study under xdotool";
constexpr int kScreenHeight = 720;

// Where the player taps, in window pixels from the top left: the floor to the right of the desk (a walk),
// then the desk's drawer. Read without the flip, the drawer's point would be on the window above it.
struct WindowPoint {
  int x, y;
};
constexpr WindowPoint kTaps[] = {{900, 620}, {650, 470}};

// A window pixel as the game's input reads it: row r of h rows is h - 1 - r from the bottom.
Vector2 InputPoint(WindowPoint p) {
  return {static_cast<float>(p.x), static_cast<float>(kScreenHeight - 1 - p.y)};
}

void Frames(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.RunFrame(Engine::kHeadlessFrameTicks);
}

bool InGameplay() {
  const StateHandler* handler = PX::KickStarter::stateHandler();
  return handler && handler->GetGameState() == GameState::Normal;
}

bool Xdotool(const std::string& arguments) {
  return PX::Test::RunCommand("xdotool search --sync --name '" + std::string(kTitle) + "' " + arguments)
             .status == 0;
}

Task CaptureAtFrameEnd(Engine* engine, Image* out) {
  co_await FrameEnd{};
  *out = engine->Backend()->ReadPixels();
}

struct Played {
  Image picture;
  std::optional<HotspotCaption::Placement> caption;
  std::string selected;
  std::string label;
};

// The study with its opening skipped, then the taps: real X clicks in a window, scripted ones headless.
Played Play(RenderMode mode) {
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = mode;
  config.title = kTitle;
  Engine engine(config);
  Played played;
  // Opening a window gives the engine SDL's input; the opening is skipped with scripted keys first.
  if (!engine.Open()) return played;
  auto source = std::make_unique<ScriptedInputSource>();
  ScriptedInputSource& script = *source;
  engine.SetInputSource(std::move(source));
  if (!engine.Scenes().Load(0)) return played;
  Frames(engine, 30);
  script.KeyDown(script.NextFrame(), Key::Escape);
  script.KeyUp(script.NextFrame() + 2, Key::Escape);
  for (int i = 0; i < 4000 && !InGameplay(); ++i) Frames(engine, 1);
  Frames(engine, 10);
  const bool window = mode == RenderMode::Window;
  if (window) {
    engine.SetInputSource(std::make_unique<SdlInputSource>(engine.ScreenSize()));
    // SDL ignores the click that gives a window the focus, so it has the focus before the first tap.
    if (!Xdotool("windowfocus --sync %1")) return played;
    Frames(engine, 5);
  }
  for (WindowPoint tap : kTaps) {
    if (window) {
      const std::string at = std::to_string(tap.x) + " " + std::to_string(tap.y);
      if (!Xdotool("mousemove --window %1 " + at)) return played;
      Frames(engine, 1);
      if (!Xdotool("mousedown 1")) return played;
      Frames(engine, 3);
      if (!Xdotool("mouseup 1")) return played;
    } else {
      script.MoveMouse(script.NextFrame(), InputPoint(tap));
      script.MouseDown(script.NextFrame() + 1, InputPoint(tap));
      script.MouseUp(script.NextFrame() + 4, InputPoint(tap));
      Frames(engine, 4);
    }
    // Long enough for the walk to end and the highlight to settle.
    Frames(engine, 240);
  }
  engine.GetScheduler().Start(CaptureAtFrameEnd(&engine, &played.picture));
  Frames(engine, 1);
  if (PX::PlayerInteraction* interaction = PX::KickStarter::playerInteraction()) {
    if (PX::Hotspot* hotspot = interaction->GetActiveHotspot()) played.selected = hotspot->GetObject().Name();
    played.label = interaction->InteractionLabel();
  }
  if (auto* caption = engine.GetWorld().FindFirst<HotspotCaption>()) {
    played.caption = caption->Place();
    if (played.caption) played.caption->text = {};  // it points into this run's strings
  }
  return played;
}

double MeanDifference(const Image& a, const Image& b, const Rect& r) {
  double sum = 0.0;
  int count = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x, ++count)
      for (int c = 0; c < 3; ++c) sum += std::abs(a.PixelAt(x, y)[c] - b.PixelAt(x, y)[c]);
  return count > 0 ? sum / (3.0 * count) : 255.0;
}

int BrightPixels(const Image& image, const Rect& r) {
  int count = 0;
  for (int y = static_cast<int>(r.y); y < static_cast<int>(r.y + r.height); ++y)
    for (int x = static_cast<int>(r.x); x < static_cast<int>(r.x + r.width); ++x)
      count += image.PixelAt(x, y)[0] > 200 && image.PixelAt(x, y)[1] > 200 ? 1 : 0;
  return count;
}

TEST(StudyWindow, RealClicksSelectTheDeskAndItsCaptionMatchesTheHeadlessOne) {
  if (!std::getenv("DISPLAY") || !std::getenv("PX_WINDOW_TESTS"))
    GTEST_SKIP() << "needs a display and PX_WINDOW_TESTS=1 (xvfb-run in .ci/run)";
  ASSERT_EQ(PX::Test::RunCommand("xdotool version").status, 0) << "xdotool is missing (scripts/setup.sh)";
  Played headless = Play(RenderMode::Software);
  Played window = Play(RenderMode::Window);
  EXPECT_EQ(headless.selected, "Desk");
  EXPECT_EQ(window.selected, "Desk") << "the X click reached the desk through the flip";
  EXPECT_EQ(window.label, headless.label);
  ASSERT_TRUE(headless.caption && window.caption);
  EXPECT_EQ(window.caption->rect, headless.caption->rect);
  ASSERT_EQ(window.picture.width, headless.picture.width);
  ASSERT_EQ(window.picture.height, headless.picture.height);
  const Rect region = headless.caption->rect;
  EXPECT_GT(BrightPixels(window.picture, region), 50) << "the window drew the caption";
  const double difference = MeanDifference(window.picture, headless.picture, region);
  RecordProperty("MeanDifference", std::to_string(difference));
  EXPECT_LE(difference, 8.0);
}

}  // namespace
}  // namespace PX::Platform
