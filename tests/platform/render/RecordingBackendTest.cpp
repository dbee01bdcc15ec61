/*
 * Checks the backend that records draws instead of painting them, which other render tests rely
 * on. Draws made between BeginFrame and EndFrame become entries that can be looked up by label or
 * texture name, and the next BeginFrame empties the list. Textures are loaded for their name and
 * size, with a placeholder when the image is absent.
 */
#include "platform/render/RecordingBackend.h"

#include <gtest/gtest.h>

#include <vector>

#include "TestImages.h"
#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

TEST(RecordingBackend, KeepsThisFramesDrawsWithTheirClip) {
  RecordingBackend backend({320, 200});
  const Texture* texture = backend.CreateTexture("dot", 1, 1, std::vector<std::uint8_t>(4, 255));
  backend.BeginFrame(Color::White());
  backend.FillRect({1, 2, 3, 4}, Color::Black());
  // A clip holds for the draws after it, so the fill above keeps none.
  backend.SetClipRect({0, 0, 10, 10});
  backend.DrawQuad({.texture = texture, .dest = {5, 6, 7, 8}, .flipY = true, .label = "Dot"});
  backend.EndFrame();

  ASSERT_EQ(backend.DrawList().size(), 2u);
  EXPECT_EQ(backend.DrawList()[0].kind, DrawKind::Fill);
  EXPECT_EQ(backend.DrawList()[0].clip, std::nullopt);
  const DrawEntry* dot = backend.FindByLabel("Dot");
  ASSERT_NE(dot, nullptr);
  EXPECT_EQ(dot, backend.FindByTexture("dot"));
  EXPECT_EQ(dot->source, (Rect{0, 0, 1, 1})) << "an empty source means the whole texture";
  EXPECT_EQ(dot->dest, (Rect{5, 6, 7, 8}));
  EXPECT_EQ(dot->clip, (Rect{0, 0, 10, 10}));
  EXPECT_TRUE(dot->flipY);
  EXPECT_EQ(backend.ClearColor(), Color::White());
  EXPECT_EQ(backend.FramesPresented(), 1);

  backend.BeginFrame(Color::Black());
  EXPECT_TRUE(backend.DrawList().empty()) << "the next frame starts a new list";
}

TEST(RecordingBackend, ReadsImageSizesAndStandsInForMissingOnes) {
  TestImageFolder folder;
  std::string file = folder.WritePng("wide.png", {30, 10});
  RecordingBackend backend;
  LogCapture log;

  const Texture* wide = backend.LoadTexture(file, "wide.png");
  // Given no name, the texture is called by its path. The load still returns a usable 1 pixel wide
  // texture, so callers need no null check here.
  const Texture* missing = backend.LoadTexture(folder.File("absent.png"));

  EXPECT_EQ(wide->name, "wide.png");
  EXPECT_EQ(wide->width, 30);
  EXPECT_EQ(wide->height, 10);
  EXPECT_FALSE(wide->placeholder);
  EXPECT_TRUE(missing->placeholder);
  EXPECT_EQ(missing->width, 1);
  EXPECT_EQ(missing->name, folder.File("absent.png"));
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, folder.File("absent.png")));
  // Nothing is painted, so there is no image to read.
  EXPECT_TRUE(backend.ReadPixels().IsEmpty());
}

}  // namespace
}  // namespace PX::Platform
