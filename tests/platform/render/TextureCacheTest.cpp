/*
 * Asks a TextureCache for images by path and checks that each path is loaded once through its back
 * end, that relative paths are resolved against the root, and that a missing image yields one
 * placeholder and one error.
 */
#include "platform/render/TextureCache.h"

#include <gtest/gtest.h>

#include "TestImages.h"
#include "platform/base/Log.h"
#include "platform/render/RecordingBackend.h"

namespace PX::Platform {
namespace {

TEST(TextureCache, LoadsEachPathOnceUnderItsRoot) {
  TestImageFolder folder;
  std::filesystem::create_directories(folder.Path() / "art");
  folder.WritePng("art/door.png", {4, 2});
  RecordingBackend backend;
  TextureCache cache(backend);
  cache.SetRoot(folder.Path().string());

  const Texture* first = cache.Get("art/door.png");
  const Texture* again = cache.Get("art/door.png");

  EXPECT_EQ(first, again);
  // Counted at the back end, so a second load of the same path would show.
  EXPECT_EQ(backend.TextureCount(), 1u);
  EXPECT_EQ(first->name, "art/door.png");
  EXPECT_EQ(first->width, 4);
  EXPECT_EQ(cache.Get(""), nullptr);
}

TEST(TextureCache, ResolvesRelativePathsOnly) {
  RecordingBackend backend;
  TextureCache cache(backend);
  EXPECT_EQ(cache.Resolve("a/b.png"), "a/b.png");
  cache.SetRoot("/data/demo");
  EXPECT_EQ(cache.Resolve("a/b.png"), "/data/demo/a/b.png");
  EXPECT_EQ(cache.Resolve("/elsewhere/c.png"), "/elsewhere/c.png");
}

TEST(TextureCache, AMissingImageIsReportedOnce) {
  TestImageFolder folder;
  RecordingBackend backend;
  TextureCache cache(backend);
  cache.SetRoot(folder.Path().string());
  LogCapture log;

  const Texture* first = cache.Get("gone.png");
  const Texture* again = cache.Get("gone.png");

  // The placeholder is kept like a loaded image, so the second Get returns it and logs nothing
  // more.
  EXPECT_EQ(first, again);
  EXPECT_TRUE(first->placeholder);
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, folder.File("gone.png")));
}

}  // namespace
}  // namespace PX::Platform
