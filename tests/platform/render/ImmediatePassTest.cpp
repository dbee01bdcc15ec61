/*
 * Checks the pass that collects fills, textures, text and lines between Begin and End, then hands
 * them to a backend ordered by depth. Most tests draw first and then call Frame, which flushes the
 * pass into a recording backend whose draw list is compared entry by entry. The last test uses the
 * software backend instead and looks at real pixels.
 */
#include "platform/render/ImmediatePass.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/base/Log.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/SoftwareBackend.h"
#include "platform/render/TextRenderer.h"

namespace PX::Platform {
namespace {

class ImmediatePassTest : public ::testing::Test {
 protected:
  RecordingBackend backend{{640, 360}};
  TextRenderer text;
  // Takes the backend and the text renderer, so it has to be declared after both.
  ImmediatePass pass{&backend, text};
  const Texture* wide =
      backend.CreateTexture("wide", 200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));

  // End must fall inside the backend's frame: BeginFrame starts a new draw list, and the collected
  // draws reach it at End. The test calls pass.Begin itself beforehand.
  void Frame() {
    backend.BeginFrame(Color::Black());
    pass.End();
    backend.EndFrame();
  }
};

TEST_F(ImmediatePassTest, LowerDepthIsInFrontAndTiesKeepCallOrder) {
  pass.Begin();
  pass.SetDepth(5);
  pass.FillRect({0, 0, 1, 1}, Color::White());  // back
  pass.SetDepth(0);
  pass.DrawTexture({0, 0, 10, 10}, wide);
  pass.FillRect({1, 1, 1, 1}, Color::Black());
  pass.SetDepth(-3);
  pass.DrawText({0, 0, 100, 20}, "Front", TextStyle{});
  Frame();

  const auto& list = backend.DrawList();
  ASSERT_EQ(list.size(), 4u);
  EXPECT_EQ(list[0].dest, (Rect{0, 0, 1, 1}));
  EXPECT_EQ(list[1].texture, "wide");
  EXPECT_EQ(list[2].dest, (Rect{1, 1, 1, 1}));
  EXPECT_EQ(list[3].kind, DrawKind::Text);
  EXPECT_EQ(list[3].text, "Front");
}

TEST_F(ImmediatePassTest, GroupsClipToTheirIntersectionAndMultiplyOpacity) {
  pass.Begin();
  // The groups span x 10 to 110 and 50 to 150, y 10 to 110 and 0 to 30. Their overlap is x 50 to
  // 110, y 10 to 30, which is the clip {50, 10, 60, 20}; the opacity is 0.5 * 0.5 = 0.25.
  pass.PushGroup({10, 10, 100, 100}, 0.5f);
  pass.PushGroup({50, 0, 100, 30}, 0.5f);
  pass.FillRect({0, 0, 5, 5}, Color::White());
  pass.PopGroup();
  // Back in the outer group alone: its clip and 0.5 apply again, and opacity touches alpha but not
  // the red.
  pass.DrawTexture({0, 0, 5, 5}, wide, ScaleMode::Stretch, Color{1, 0, 0, 1});
  pass.PopGroup();
  pass.FillRect({0, 0, 5, 5}, Color::White());
  {
    LogCapture log;
    pass.PopGroup();
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "PopGroup without a group"));
  }
  Frame();

  const auto& list = backend.DrawList();
  ASSERT_EQ(list.size(), 3u);
  EXPECT_EQ(list[0].clip, (Rect{50, 10, 60, 20}));
  EXPECT_FLOAT_EQ(list[0].color.a, 0.25f);
  EXPECT_EQ(list[1].clip, (Rect{10, 10, 100, 100}));
  EXPECT_EQ(list[1].color, (Color{1, 0, 0, 0.5f}));
  EXPECT_EQ(list[2].clip, std::nullopt);
  EXPECT_FLOAT_EQ(list[2].color.a, 1.f);
}

TEST_F(ImmediatePassTest, UnclosedGroupsAreReportedAndClosed) {
  LogCapture log;
  pass.Begin();
  pass.PushGroup({0, 0, 10, 10});
  // The End inside Frame is what finds the open group, warns and brings the depth back to 0.
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not popped"));
  EXPECT_EQ(pass.GroupDepth(), 0);
}

// Fit scales by the smaller ratio, 100 / 200 = 0.5, giving 100x50 centred at y = 25. Fill scales
// by the larger, 1, and keeps the middle 100 pixels of the source, from x = 50.
TEST_F(ImmediatePassTest, TexturesStretchFitAndFill) {
  struct Case {
    ScaleMode mode;
    Rect dest;
    Rect source;
  };
  // A 200x100 texture into a 100x100 square.
  const Case cases[] = {
      {ScaleMode::Stretch, {0, 0, 100, 100}, {0, 0, 200, 100}},
      {ScaleMode::Fit, {0, 25, 100, 50}, {0, 0, 200, 100}},
      {ScaleMode::Fill, {0, 0, 100, 100}, {50, 0, 100, 100}},
  };
  for (const Case& c : cases) {
    pass.Begin();
    pass.DrawTexture({0, 0, 100, 100}, wide, c.mode);
    Frame();
    ASSERT_EQ(backend.DrawList().size(), 1u);
    EXPECT_EQ(backend.DrawList()[0].dest, c.dest) << static_cast<int>(c.mode);
    EXPECT_EQ(backend.DrawList()[0].source, c.source) << static_cast<int>(c.mode);
  }
  pass.Begin();
  pass.DrawTextureRegion({5, 5, 20, 20}, wide, {10, 10, 30, 30});
  pass.DrawTexture({0, 0, 1, 1}, nullptr);
  Frame();
  ASSERT_EQ(backend.DrawList().size(), 1u) << "a null texture draws nothing";
  EXPECT_EQ(backend.DrawList()[0].source, (Rect{10, 10, 30, 30}));
}

TEST_F(ImmediatePassTest, TextEntriesKeepTextRectStyleAndLineBreaks) {
  TextStyle style;
  style.size = 20;
  style.effects = TextEffects::Outline;
  pass.Begin();
  pass.DrawText({10, 20, 120, 200}, "The quick brown fox jumps over the lazy dog", style);
  Frame();
  // With true, the beginning of the text is enough to find the entry.
  const DrawEntry* e = backend.FindText("The quick", true);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->dest, (Rect{10, 20, 120, 200}));
  EXPECT_EQ(e->style, style);
  ASSERT_GT(e->lines.size(), 1u);
  EXPECT_EQ(e->lineStarts.size(), e->lines.size());
  EXPECT_EQ(e->lineStarts[0], 0);
  std::string joined;
  // A break swallows its space, so putting one back between lines must restore the text.
  for (const std::string& line : e->lines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, "The quick brown fox jumps over the lazy dog") << "lines break at spaces";
  Vector2 size = pass.MeasureText("The quick brown fox jumps over the lazy dog", style, 120.f);
  EXPECT_FLOAT_EQ(size.x, e->textWidth);
  EXPECT_LE(size.x, 120.f);
}

// A line is a white pixel stretched along it and turned about its start: as long as the line, `width`
// across, centred on it; nothing at all for no length or no width.
TEST_F(ImmediatePassTest, LinesAreTurnedBarsFromTheirStart) {
  struct Case {
    const char* name;
    Vector2 to;
    float angle, length;
  };
  const Case cases[] = {
      {"right", {130, 50}, 0.f, 30.f},
      {"down the screen", {100, 90}, 90.f, 40.f},
      {"left", {70, 50}, 180.f, 30.f},
      {"up and right", {130, 20}, -45.f, 30.f * std::sqrt(2.f)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pass.Begin();
    pass.DrawLine({100, 50}, c.to, 4.f, Color{1, 0, 0, 0.5f}, "Line");
    pass.DrawLine({100, 50}, {100, 50}, 4.f, Color::White());  // no length
    pass.DrawLine({100, 50}, c.to, 0.f, Color::White());       // no width
    Frame();
    const auto& list = backend.DrawList();
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(list[0].label, "Line");
    // Screen y grows downwards, so positive angles turn clockwise and a line going up has a
    // negative one.
    EXPECT_NEAR(list[0].angle, c.angle, 1e-3f);
    EXPECT_NEAR(list[0].dest.x, 100.f, 1e-4f);
    // The bar is centred across the line: its top is 50 - 4 / 2 = 48. The pivot, measured from the
    // bar's own corner, is therefore (0, 2), which is the start point (100, 50).
    EXPECT_NEAR(list[0].dest.y, 48.f, 1e-4f);
    EXPECT_NEAR(list[0].dest.width, c.length, 1e-3f);
    EXPECT_FLOAT_EQ(list[0].dest.height, 4.f);
    EXPECT_EQ(list[0].pivot, (Vector2{0, 2}));
    EXPECT_EQ(list[0].color, (Color{1, 0, 0, 0.5f}));
  }
}

TEST(ImmediatePassPixels, ADiagonalLineColoursThePixelsAlongItAndNoOthers) {
  SoftwareBackend screen({64, 64});
  TextRenderer text;
  ImmediatePass pass{&screen, text};
  screen.BeginFrame(Color::Black());
  pass.Begin();
  pass.DrawLine({8, 8}, {56, 56}, 3.f, Color{0, 1, 0, 1});
  pass.End();
  const Image image = screen.ReadPixels();
  ASSERT_FALSE(image.IsEmpty());
  for (int i = 12; i <= 52; i += 8) {
    EXPECT_GT(image.ColorAt(i, i).g, 0.9f) << "on the line at " << i;
    // Six pixels right and six up is about 8.5 pixels from the line, well beyond its half width of
    // 1.5.
    EXPECT_LT(image.ColorAt(i + 6, i - 6).g, 0.1f) << "beside it at " << i;
  }
  EXPECT_LT(image.ColorAt(60, 60).g, 0.1f) << "past its end";
}

}  // namespace
}  // namespace PX::Platform
