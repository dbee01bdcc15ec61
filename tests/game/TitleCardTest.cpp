/*
 * Draws a title card over a plain background and judges it by its pixels, once with the software
 * back end and once in a real window. DrawCard builds a new engine for each picture and captures
 * the second frame; the region helpers then say which part of the card to measure. Captions are
 * checked by counting bright pixels and by the mean difference between two pictures. The timing of
 * the fade is tested on a card alone, without an engine.
 */
#include "game/TitleCard.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/Image.h"
#include "platform/render/RenderBackend.h"
#include "platform/time/Scheduler.h"
#include "platform/world/World.h"

namespace {

using namespace PX::Platform;
using PX::Game::TitleCard;

// Waits for the end of the frame so that the pixels are read after the card has been drawn. Both
// pointers must stay valid until that frame has run.
Task CaptureAtFrameEnd(Engine* engine, Image* out) {
  co_await FrameEnd{};
  *out = engine->Backend()->ReadPixels();
}

// The card over a plain camera clear, on its second frame, as the back end's pixels.
Image DrawCard(RenderMode mode, const std::string& caption) {
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = mode;
  config.screen = {1280, 720};
  Engine engine(config);
  if (!engine.Open()) return {};
  engine.GetWorld().CreateObject("Camera").AddComponent<Camera>()->backgroundColor = {0.3f, 0.25f, 0.2f, 1.f};
  engine.GetWorld().CreateObject("Card").AddComponent<TitleCard>()->caption = caption;
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  Image image;
  // Started between the two frames, the capture finishes inside the second RunFrame, so the image
  // is filled before it is returned.
  engine.GetScheduler().Start(CaptureAtFrameEnd(&engine, &image));
  engine.RunFrame(Engine::kHeadlessFrameTicks);
  return image;
}

struct PixelRegion {
  int x, y, width, height;
};

// The lower 44 percent of the band, where the caption's glyphs are looked for. A band at y 100 and
// 200 high gives a region from y 212, 88 high. It measures a default card, so it fits DrawCard's
// pictures only while the band does not depend on the caption.
PixelRegion CaptionRegion() {
  TitleCard card;
  Rect band = card.BandRect(1280.f, 720.f);
  return {static_cast<int>(band.x), static_cast<int>(band.y + band.height * 0.56f),
          static_cast<int>(band.width), static_cast<int>(band.height * 0.44f)};
}

PixelRegion CardRegion() {
  TitleCard card;
  Rect band = card.BandRect(1280.f, 720.f);
  return {static_cast<int>(band.x), static_cast<int>(band.y), static_cast<int>(band.width),
          static_cast<int>(band.height)};
}

// Mean absolute difference per channel, in 0-255, over the region (RGB).
double MeanDifference(const Image& a, const Image& b, PixelRegion r) {
  double sum = 0.0;
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x)
      for (int c = 0; c < 3; ++c) sum += std::abs(a.PixelAt(x, y)[c] - b.PixelAt(x, y)[c]);
  // The region must not be empty, as its area is the divisor. If only one channel differs, by 30
  // at every pixel, the result is 10.
  return sum / (3.0 * r.width * r.height);
}

int BrightPixels(const Image& image, PixelRegion r) {
  int count = 0;
  // Reads the red channel alone. The camera's clear has a red of 0.3, about 77 of 255, so bare
  // background is not counted.
  for (int y = r.y; y < r.y + r.height; ++y)
    for (int x = r.x; x < r.x + r.width; ++x) count += image.PixelAt(x, y)[0] > 200 ? 1 : 0;
  return count;
}

TEST(TitleCard, HeadlessPicturesShowRealGlyphs) {
  Image detective = DrawCard(RenderMode::Software, "\xE4\xBE\xA6\xE6\x8E\xA2");  // 侦探
  Image clue = DrawCard(RenderMode::Software, "\xE7\xBA\xBF\xE7\xB4\xA2");       // 线索
  // Two private-use code points: no face has them, so each is the missing-glyph box.
  Image boxes = DrawCard(RenderMode::Software, "\xEE\x80\x80\xEE\x80\x81");
  ASSERT_EQ(detective.width, 1280);
  ASSERT_EQ(clue.width, 1280);
  PixelRegion caption = CaptionRegion();
  EXPECT_GT(BrightPixels(detective, caption), 200) << "the caption is drawn";
  // If the font lacked these characters, both words would be drawn as the same boxes and this
  // difference would be 0.
  EXPECT_GT(MeanDifference(detective, clue, caption), 1.0) << "different words, different pictures";
  EXPECT_GT(MeanDifference(detective, boxes, caption), 1.0) << "not the missing-glyph box";
  EXPECT_GT(MeanDifference(clue, boxes, caption), 1.0);
}

TEST(TitleCard, HoldsThenFades) {
  TitleCard card;
  card.holdSeconds = 4.f;
  card.fadeSeconds = 1.f;
  EXPECT_EQ(card.Opacity(0.0), 1.f);
  EXPECT_EQ(card.Opacity(3.9), 1.f);
  // Half a second into a fade of one second that begins at 4, so half the opacity is left. By 5.1
  // the fade is over and the value stays at 0 instead of going negative.
  EXPECT_NEAR(card.Opacity(4.5), 0.5f, 1e-5f);
  EXPECT_EQ(card.Opacity(5.1), 0.f);
}

// Run by .ci/run under xvfb-run: the window's picture of the card matches the headless one.
TEST(TitleCardWindow, MatchesTheHeadlessPicture) {
  if (!std::getenv("DISPLAY") || !std::getenv("PX_WINDOW_TESTS"))
    GTEST_SKIP() << "needs a display and PX_WINDOW_TESTS=1 (xvfb-run in .ci/run)";
  const std::string caption = "\xE9\x9D\x99\xE9\xBB\x98\xE4\xB9\xA6\xE6\x88\xBF\xE8\xB0\x9C\xE6\xA1\x88";
  Image headless = DrawCard(RenderMode::Software, caption);
  Image window = DrawCard(RenderMode::Window, caption);
  ASSERT_EQ(window.width, headless.width) << "the window's drawable is the game's size";
  ASSERT_EQ(window.height, headless.height);
  EXPECT_GT(BrightPixels(window, CaptionRegion()), 200) << "the window drew the caption";
  // Compares the whole band, not just the caption, and allows a mean of 8 out of 255 because the
  // two back ends need not draw identical pixels.
  double difference = MeanDifference(window, headless, CardRegion());
  RecordProperty("MeanDifference", std::to_string(difference));
  EXPECT_LE(difference, 8.0);
}

}  // namespace
