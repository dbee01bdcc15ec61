/*
 * Checks how a camera maps between world units, screen points and draw points, and how the
 * screen's two y directions convert. Screen points have y growing upwards from the bottom left,
 * draw points have y growing downwards from the top left. A table of cameras is run through the
 * forward and inverse mappings, and fixed numbers pin down the corners and directions that a round
 * trip alone would not catch.
 */
#include "platform/render/Camera.h"

#include <gtest/gtest.h>

#include "platform/render/ScreenPoint.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace PX::Platform {
namespace {

// The viewport is in fractions of the screen, counted from its bottom left. orthographicSize is
// half the height of the view in world units.
struct CameraCase {
  const char* what;
  PixelSize screen;
  Vector3 position;
  float orthographicSize;
  Rect viewport;
};

// The order matters, as a test below picks the quarter viewport by its index, 2.
const CameraCase kCameras[] = {
    {"full screen at the origin", {800, 600}, {0, 0, -10}, 3.f, {0, 0, 1, 1}},
    {"moved and zoomed out", {1280, 720}, {12.5f, -3.f, 0}, 7.2f, {0, 0, 1, 1}},
    {"top-right quarter viewport", {800, 600}, {-4.f, 2.f, 0}, 1.5f, {0.5f, 0.5f, 0.5f, 0.5f}},
    {"odd sizes", {333, 177}, {0.25f, 0.75f, 0}, 0.9f, {0.1f, 0.2f, 0.3f, 0.7f}},
};

class CameraTest : public testing::Test {
 protected:
  // Cameras of earlier cases stay in the world; that does no harm, since the tests ask the
  // returned camera directly.
  Camera& Make(const CameraCase& c) {
    Object& o = world_.CreateObject("Camera");
    o.GetTransform().SetPosition(c.position);
    auto* camera = o.AddComponent<Camera>();
    camera->orthographicSize = c.orthographicSize;
    camera->viewport = c.viewport;
    return *camera;
  }
  World world_;
};

void ExpectNear(Vector2 actual, Vector2 expected, const char* what) {
  EXPECT_NEAR(actual.x, expected.x, 1e-3f) << what;
  EXPECT_NEAR(actual.y, expected.y, 1e-3f) << what;
}

TEST_F(CameraTest, ViewCentreAndTopRightCornerLandOnTheViewport) {
  for (const CameraCase& c : kCameras) {
    Camera& camera = Make(c);
    Rect vp = camera.ViewportPixels(c.screen);
    float halfHeight = c.orthographicSize;
    // The width follows the shape of the viewport, not of the screen. For 800x600 and size 3 it is
    // 3 * 800 / 600 = 4.
    float halfWidth = halfHeight * vp.width / vp.height;
    Vector2 centre = c.position.XY();

    ExpectNear(camera.WorldToScreenPoint(centre, c.screen), {vp.x + vp.width / 2, vp.y + vp.height / 2},
               c.what);
    // Bottom() is the larger y of the rectangle, which is the upper edge here because screen
    // points grow upwards.
    ExpectNear(camera.WorldToScreenPoint(centre + Vector2{halfWidth, halfHeight}, c.screen),
               {vp.Right(), vp.Bottom()}, c.what);
    ExpectNear(camera.ScreenToWorldPoint({vp.x, vp.y}, c.screen), centre - Vector2{halfWidth, halfHeight},
               c.what);
    Rect bounds = camera.WorldBounds(c.screen);
    EXPECT_NEAR(bounds.height, 2 * halfHeight, 1e-4f) << c.what;
    EXPECT_NEAR(bounds.width, 2 * halfWidth, 1e-4f) << c.what;
  }
}

TEST_F(CameraTest, WorldAndScreenRoundTrip) {
  const Vector2 worldPoints[] = {{0, 0}, {1.5f, -2.25f}, {-30.f, 12.f}, {0.001f, 1000.f}};
  for (const CameraCase& c : kCameras) {
    Camera& camera = Make(c);
    for (Vector2 p : worldPoints) {
      Vector2 screen = camera.WorldToScreenPoint(p, c.screen);
      Vector2 back = camera.ScreenToWorldPoint(screen, c.screen);
      // The tolerance grows with the coordinate, as float error does: 0.001 at 0, about 1 at 1000.
      EXPECT_NEAR(back.x, p.x, 1e-3f * (1 + std::fabs(p.x))) << c.what;
      EXPECT_NEAR(back.y, p.y, 1e-3f * (1 + std::fabs(p.y))) << c.what;
    }
  }
}

TEST_F(CameraTest, ScreenPointsGrowUpwardsWhileDrawRectsGrowDownwards) {
  Camera& camera = Make(kCameras[2]);  // the top-right quarter of 800x600
  // From the bottom the quarter starts at y = 300; from the top it starts at 600 - 300 - 300 = 0.
  EXPECT_EQ(camera.ViewportPixels({800, 600}), (Rect{400, 300, 400, 300}));
  EXPECT_EQ(camera.ViewportDrawRect({800, 600}), (Rect{400, 0, 400, 300}));
  // Up in the world is up on screen.
  Vector2 low = camera.WorldToScreenPoint({0, 0}, {800, 600});
  Vector2 high = camera.WorldToScreenPoint({0, 1}, {800, 600});
  EXPECT_GT(high.y, low.y);
  EXPECT_TRUE(camera.ViewportContains({401, 301}, {800, 600}));
  EXPECT_FALSE(camera.ViewportContains({401, 299}, {800, 600}));
}

}  // namespace
}  // namespace PX::Platform

namespace PX::Platform {
namespace {

TEST(ScreenPoint, InputAndDrawPointsConvertBothWays) {
  const float height = 720.f;
  struct Case {
    Vector2 input;
    Vector2 draw;
  };
  const Case cases[] = {{{0, 0}, {0, 720}}, {{100, 720}, {100, 0}}, {{640.5f, 360.25f}, {640.5f, 359.75f}}};
  for (const Case& c : cases) {
    EXPECT_EQ(InputToDrawPoint(c.input, height), c.draw);
    EXPECT_EQ(DrawToInputPoint(c.draw, height), c.input);
  }
  Rect input{10, 20, 30, 40};
  // A rectangle is flipped by its far edge, so that y stays its smallest value: 720 - (20 + 40) =
  // 660.
  EXPECT_EQ(InputToDrawRect(input, height), (Rect{10, 660, 30, 40}));
  EXPECT_EQ(DrawToInputRect(InputToDrawRect(input, height), height), input);
}

TEST(CameraDrawPoints, WorldToDrawPointAndBackRoundTripThroughAViewport) {
  World world;
  Object& o = world.CreateObject("Camera");
  o.GetTransform().SetPosition({2, -1, -10});
  auto* camera = o.AddComponent<Camera>();
  camera->orthographicSize = 2.f;
  // On this screen that is 640x360 pixels at (640, 180), or 90 pixels a world unit for a view 4
  // units high.
  camera->viewport = {0.5f, 0.25f, 0.5f, 0.5f};
  const PixelSize screen{1280, 720};
  // Within the loop `world` is the point and hides the World above.
  for (Vector3 world : {Vector3{2, -1, 0}, Vector3{3.5f, 0.25f, 0}, Vector3{-1, -3, 0}}) {
    Vector2 draw = camera->WorldToDrawPoint(world, screen);
    Vector2 back = camera->DrawToWorldPoint(draw, screen);
    EXPECT_NEAR(back.x, world.x, 1e-4f);
    EXPECT_NEAR(back.y, world.y, 1e-4f);
  }
  // The view's centre is the viewport's centre: draw (960, 360).
  Vector2 centre = camera->WorldToDrawPoint({2, -1, 0}, screen);
  EXPECT_FLOAT_EQ(centre.x, 960.f);
  EXPECT_FLOAT_EQ(centre.y, 360.f);
}

}  // namespace
}  // namespace PX::Platform
