/*
 * Draws small scenes into a SoftwareBackend, reads the screen back and compares single pixels as
 * 0-255 red, green, blue and alpha. Textures are built in memory by PixelsOf, and PixelOf takes
 * the matching bytes out of the result. A scene starts with BeginFrame, which clears to a colour;
 * the draws follow, and the pixels are then read or saved. Several probes sit next to edges, so an
 * error of one pixel in position or size changes a colour.
 */
#include "platform/render/SoftwareBackend.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_image.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "TestImages.h"
#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

constexpr Color kRed{1, 0, 0, 1};
constexpr Color kGreen{0, 1, 0, 1};
constexpr Color kBlue{0, 0, 1, 1};
constexpr Color kMagenta{1, 0, 1, 1};

struct Rgba {
  int r, g, b, a;
  bool operator==(const Rgba&) const = default;
};

// googletest finds this by argument-dependent lookup, so it has to stay in the same namespace as
// Rgba.
void PrintTo(const Rgba& c, std::ostream* os) {
  *os << "(" << c.r << ", " << c.g << ", " << c.b << ", " << c.a << ")";
}

Rgba ToRgba(Color c) {
  return {Color::ToByte(c.r), Color::ToByte(c.g), Color::ToByte(c.b), Color::ToByte(c.a)};
}

// The four bytes are copied out, so the image may be a temporary, as in
// PixelOf(screen.ReadPixels(), 0, 0).
Rgba PixelOf(const Image& image, int x, int y) {
  const std::uint8_t* p = image.PixelAt(x, y);
  return {p[0], p[1], p[2], p[3]};
}

// Four bytes a colour, in the order given: {kRed, kBlue} becomes 255 0 0 255 0 0 255 255, which
// fills a 2x1 texture.
std::vector<std::uint8_t> PixelsOf(std::initializer_list<Color> colors) {
  std::vector<std::uint8_t> bytes;
  for (Color c : colors) {
    Rgba b = ToRgba(c);
    bytes.insert(bytes.end(), {static_cast<std::uint8_t>(b.r), static_cast<std::uint8_t>(b.g),
                               static_cast<std::uint8_t>(b.b), static_cast<std::uint8_t>(b.a)});
  }
  return bytes;
}

TEST(SoftwareBackend, FillsRectanglesAndBlendsThem) {
  SoftwareBackend screen({8, 6});
  ASSERT_TRUE(screen.IsReady());
  screen.BeginFrame(Color::Black());
  screen.FillRect({2, 1, 3, 2}, kRed);
  // The red rect covers x 2 to 4 and y 1 to 2, this one x 4 to 7 and y 2 to 5, so (4, 2) is the
  // only pixel they share.
  screen.FillRect({4, 2, 4, 4}, kBlue.WithAlpha(0.5f));
  Image image = screen.ReadPixels();

  ASSERT_EQ(image.width, 8);
  ASSERT_EQ(image.height, 6);
  struct Probe {
    int x, y;
    Rgba expected;
  };
  const Probe probes[] = {
      {2, 1, {255, 0, 0, 255}},    // the red rect's top-left pixel
      {3, 2, {255, 0, 0, 255}},    // inside, not overlapped
      {5, 1, {0, 0, 0, 255}},      // right of it
      {1, 1, {0, 0, 0, 255}},      // left of it
      {4, 2, {128, 0, 127, 255}},  // half blue over red
      {6, 5, {0, 0, 127, 255}},    // half blue over black
  };
  for (const Probe& p : probes) {
    Rgba actual = PixelOf(image, p.x, p.y);
    // Half of 255 is 127.5, so a blended channel may round either way. Alpha is compared exactly,
    // since blending over an opaque screen has to leave it at 255.
    EXPECT_NEAR(actual.r, p.expected.r, 1) << p.x << "," << p.y;
    EXPECT_NEAR(actual.g, p.expected.g, 1) << p.x << "," << p.y;
    EXPECT_NEAR(actual.b, p.expected.b, 1) << p.x << "," << p.y;
    EXPECT_EQ(actual.a, p.expected.a) << p.x << "," << p.y;
  }
}

TEST(SoftwareBackend, DrawsTexturesScaledFlippedAndTinted) {
  // A 2x1 texture: red on the left, blue on the right, drawn 4x2 at the top left of the screen.
  struct Case {
    const char* what;
    bool flipX;
    Color tint;
    Rgba left, right;
  };
  const Case cases[] = {
      {"as is", false, Color::White(), {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"mirrored", true, Color::White(), {0, 0, 255, 255}, {255, 0, 0, 255}},
      {"tinted to magenta drops green only", false, kMagenta, {255, 0, 0, 255}, {0, 0, 255, 255}},
      {"tinted green keeps nothing", false, kGreen, {0, 0, 0, 255}, {0, 0, 0, 255}},
  };
  SoftwareBackend screen({6, 4});
  const Texture* texture = screen.CreateTexture("stripes", 2, 1, PixelsOf({kRed, kBlue}));
  ASSERT_FALSE(texture->placeholder);
  EXPECT_EQ(texture->width, 2);
  for (const Case& c : cases) {
    screen.BeginFrame(Color::Black());
    screen.DrawQuad({.texture = texture, .dest = {0, 0, 4, 2}, .tint = c.tint, .flipX = c.flipX});
    Image image = screen.ReadPixels();
    EXPECT_EQ(PixelOf(image, 0, 0), c.left) << c.what;
    // Each texel covers 2x2 screen pixels. (1, 1) touches the other half, so an exact match here
    // shows that scaling does not mix neighbouring texels.
    EXPECT_EQ(PixelOf(image, 1, 1), c.left) << c.what;
    EXPECT_EQ(PixelOf(image, 3, 1), c.right) << c.what;
    EXPECT_EQ(PixelOf(image, 4, 0), (Rgba{0, 0, 0, 255})) << c.what << ": outside the quad";
  }
}

TEST(SoftwareBackend, TintsAboveOneBrightenByAnAdditiveDrawOfTheExcess) {
  // A grey texture over black: the plain draw stops at the texture's own grey; the excess adds the rest.
  constexpr Color kGrey{0.4f, 0.4f, 0.4f, 1.f};
  SoftwareBackend screen({2, 1});
  const Texture* texture = screen.CreateTexture("grey", 1, 1, PixelsOf({kGrey}));
  struct Case {
    const char* what;
    Color tint;
    int expected;  // each of red, green and blue
  };
  // 0.4 of 255 is 102. At a tint of 1.5 the plain draw gives 102 and the excess of 0.5 adds 51,
  // which makes 153. At a tint of 2 and half alpha both draws give 51, so the sum is 102 again.
  const Case cases[] = {
      {"unchanged", Color::White(), 102},
      {"half again as bright", {1.5f, 1.5f, 1.5f, 1.f}, 153},
      {"twice as bright", {2.f, 2.f, 2.f, 1.f}, 204},
      {"faded to half while twice as bright", {2.f, 2.f, 2.f, 0.5f}, 102},
  };
  for (const Case& c : cases) {
    screen.BeginFrame(Color::Black());
    screen.DrawQuad({.texture = texture, .dest = {0, 0, 1, 1}, .tint = c.tint});
    const Rgba pixel = PixelOf(screen.ReadPixels(), 0, 0);
    EXPECT_NEAR(pixel.r, c.expected, 2) << c.what;
    EXPECT_NEAR(pixel.b, c.expected, 2) << c.what;
    EXPECT_EQ(PixelOf(screen.ReadPixels(), 1, 0), (Rgba{0, 0, 0, 255})) << c.what << ": outside the quad";
  }
}

TEST(SoftwareBackend, TurnsTexturesAboutTheirPivot) {
  // The 2x1 stripes drawn 4x2 at (4, 4), turned 90 degrees clockwise about the quad's top left: it then
  // hangs down-left of (4, 4), red on top, blue below.
  SoftwareBackend screen({12, 12});
  const Texture* texture = screen.CreateTexture("stripes", 2, 1, PixelsOf({kRed, kBlue}));
  screen.BeginFrame(Color::Black());
  // With y pointing down, a quarter turn takes an offset (x, y) from the pivot to (-y, x). The
  // quad thus covers x 2 to 3 and y 4 to 7, red in rows 4 and 5, blue in rows 6 and 7.
  screen.DrawQuad({.texture = texture, .dest = {4, 4, 4, 2}, .angle = 90.f, .pivot = {0, 0}});
  Image image = screen.ReadPixels();
  EXPECT_EQ(PixelOf(image, 3, 5), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelOf(image, 2, 6), (Rgba{0, 0, 255, 255}));
  EXPECT_EQ(PixelOf(image, 5, 4), (Rgba{0, 0, 0, 255})) << "nothing left where it stood unturned";
}

TEST(SoftwareBackend, DrawsOnlyFromTheSourceRectAndInsideTheClip) {
  SoftwareBackend screen({4, 4});
  const Texture* texture = screen.CreateTexture("stripes", 2, 1, PixelsOf({kRed, kBlue}));
  screen.BeginFrame(Color::Black());
  screen.SetClipRect({0, 0, 2, 4});
  // The source rect is in texture pixels: it picks the right-hand texel, which is stretched over
  // the whole screen, and the clip keeps only columns 0 and 1.
  screen.DrawQuad({.texture = texture, .source = {1, 0, 1, 1}, .dest = {0, 0, 4, 4}});
  screen.ClearClipRect();
  screen.FillRect({3, 3, 1, 1}, kGreen);
  Image image = screen.ReadPixels();

  EXPECT_EQ(PixelOf(image, 0, 0), (Rgba{0, 0, 255, 255})) << "the blue half only";
  EXPECT_EQ(PixelOf(image, 2, 0), (Rgba{0, 0, 0, 255})) << "clipped";
  EXPECT_EQ(PixelOf(image, 3, 3), (Rgba{0, 255, 0, 255})) << "the clip was cleared";
}

TEST(SoftwareBackend, SavesPngsThatLoadBackWithTheSamePixels) {
  TestImageFolder folder;
  std::string file = folder.File("shot.png");
  {
    // This back end is destroyed before the file is read, so the pixels checked below can come
    // only from the file.
    SoftwareBackend screen({5, 3});
    screen.BeginFrame(kBlue);
    screen.FillRect({0, 0, 1, 1}, kRed);
    ASSERT_TRUE(screen.SavePng(file));
  }

  // SDL_image reads the file on its own first, which shows a valid image apart from LoadTexture.
  // The caller owns the surface and has to free it.
  SDL_Surface* loaded = IMG_Load(file.c_str());
  ASSERT_NE(loaded, nullptr) << IMG_GetError();
  EXPECT_EQ(loaded->w, 5);
  EXPECT_EQ(loaded->h, 3);
  SDL_FreeSurface(loaded);

  SoftwareBackend other({5, 3});
  const Texture* shot = other.LoadTexture(file);
  EXPECT_EQ(shot->name, file);
  EXPECT_EQ(shot->width, 5);
  EXPECT_EQ(shot->height, 3);
  other.BeginFrame(Color::Black());
  other.DrawQuad({.texture = shot, .dest = {0, 0, 5, 3}});
  Image image = other.ReadPixels();
  EXPECT_EQ(PixelOf(image, 0, 0), (Rgba{255, 0, 0, 255}));
  EXPECT_EQ(PixelOf(image, 4, 2), (Rgba{0, 0, 255, 255}));
}

TEST(SoftwareBackend, AMissingImageIsAMagentaPlaceholder) {
  TestImageFolder folder;
  SoftwareBackend screen({2, 2});
  LogCapture log;
  const Texture* missing = screen.LoadTexture(folder.File("nowhere.png"), "nowhere.png");

  EXPECT_TRUE(missing->placeholder);
  EXPECT_EQ(missing->name, "nowhere.png");
  EXPECT_EQ(log.Count(LogLevel::Error), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Error, folder.File("nowhere.png")));
  screen.BeginFrame(Color::Black());
  screen.DrawQuad({.texture = missing, .dest = {0, 0, 2, 2}});
  EXPECT_EQ(PixelOf(screen.ReadPixels(), 1, 1), (Rgba{255, 0, 255, 255}));
}

TEST(SoftwareBackend, BadPixelDataGivesAPlaceholder) {
  SoftwareBackend screen({2, 2});
  LogCapture log;
  // A 2x2 texture needs 16 bytes and gets 4.
  const Texture* texture = screen.CreateTexture("short", 2, 2, PixelsOf({kRed}));
  EXPECT_TRUE(texture->placeholder);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "'short'"));
}

TEST(SoftwareBackend, NeedsNoVideoSubsystem) {
  // SDL's subsystems are shared by the whole process, so the check at the end means something only
  // if video is off at the start.
  ASSERT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u) << "an earlier test left video running";
  SoftwareBackend screen({4, 4});
  screen.BeginFrame(kRed);
  screen.DrawQuad({.texture = screen.CreateTexture("dot", 1, 1, PixelsOf({kGreen})), .dest = {0, 0, 1, 1}});
  screen.EndFrame();
  EXPECT_EQ(PixelOf(screen.ReadPixels(), 0, 0), (Rgba{0, 255, 0, 255})) << "the frame stays after it ends";
  EXPECT_EQ(SDL_WasInit(SDL_INIT_VIDEO), 0u);
}

}  // namespace
}  // namespace PX::Platform
