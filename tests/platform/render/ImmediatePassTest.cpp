#include "platform/render/ImmediatePass.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/base/Log.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/TextRenderer.h"

namespace PX::Platform {
namespace {

class ImmediatePassTest : public ::testing::Test {
 protected:
  RecordingBackend backend{{640, 360}};
  TextRenderer text;
  ImmediatePass pass{&backend, text};
  const Texture* wide =
      backend.CreateTexture("wide", 200, 100, std::vector<std::uint8_t>(200 * 100 * 4, 255));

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
  pass.PushGroup({10, 10, 100, 100}, 0.5f);
  pass.PushGroup({50, 0, 100, 30}, 0.5f);
  pass.FillRect({0, 0, 5, 5}, Color::White());
  pass.PopGroup();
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
  Frame();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "not popped"));
  EXPECT_EQ(pass.GroupDepth(), 0);
}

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
  const DrawEntry* e = backend.FindText("The quick", true);
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->dest, (Rect{10, 20, 120, 200}));
  EXPECT_EQ(e->style, style);
  ASSERT_GT(e->lines.size(), 1u);
  EXPECT_EQ(e->lineStarts.size(), e->lines.size());
  EXPECT_EQ(e->lineStarts[0], 0);
  std::string joined;
  for (const std::string& line : e->lines) joined += (joined.empty() ? "" : " ") + line;
  EXPECT_EQ(joined, "The quick brown fox jumps over the lazy dog") << "lines break at spaces";
  Vector2 size = pass.MeasureText("The quick brown fox jumps over the lazy dog", style, 120.f);
  EXPECT_FLOAT_EQ(size.x, e->textWidth);
  EXPECT_LE(size.x, 120.f);
}

}  // namespace
}  // namespace PX::Platform
