/*
 * Checks how the 2D renderer turns a world of cameras and sprites into draws. Tests place objects,
 * call DrawFrame and read the recorded list: cameras go by depth, each clearing its viewport if
 * asked to, then drawing the sprites it can see, back to front. Expected rectangles are in draw
 * pixels, with y growing downwards from the top left, while positions and pivots are in world
 * terms, with y growing upwards. The image files are written by the fixture, and their pixel sizes
 * decide how large the sprites are.
 */
#include "platform/render/Renderer2D.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestImages.h"
#include "platform/base/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace PX::Platform {
namespace {

// An 800x600 screen and a camera at the origin seeing 6 world units high: 100 screen pixels a world unit,
// world (0, 0) at screen (400, 300).
class Renderer2DTest : public testing::Test {
 protected:
  Renderer2DTest() : backend_({800, 600}), renderer_(backend_) {
    images_.WritePng("bg.png", {800, 600});
    images_.WritePng("door.png", {200, 100});
    images_.WritePng("badge.png", {100, 100});
    // Sprites name their images relative to this folder.
    renderer_.SetAssetRoot(images_.Path().string());
  }

  Camera& AddCamera(const std::string& name, Vector3 position = {}) {
    Object& o = world_.CreateObject(name);
    o.GetTransform().SetPosition(position);
    auto* camera = o.AddComponent<Camera>();
    // Half the view's height, so 6 units fill the 600 pixels.
    camera->orthographicSize = 3.f;
    return *camera;
  }

  SpriteRenderer& AddSprite(const std::string& name, const std::string& image, Vector3 position = {}) {
    Object& o = world_.CreateObject(name);
    o.GetTransform().SetPosition(position);
    auto* sprite = o.AddComponent<SpriteRenderer>();
    sprite->sprite = image;
    return *sprite;
  }

  void DrawFrame() {
    backend_.BeginFrame(Color::Black());
    renderer_.Draw(world_);
    backend_.EndFrame();
  }

  // Leaves out the fills that cameras make when clearing, so the result is the sprites' names in
  // drawing order.
  std::vector<std::string> QuadLabels() const {
    std::vector<std::string> labels;
    for (const DrawEntry& e : backend_.DrawList())
      if (e.kind == DrawKind::Quad) labels.push_back(e.label);
    return labels;
  }

  TestImageFolder images_;
  World world_;
  // Declared before the renderer, which is constructed with it and is destroyed first.
  RecordingBackend backend_;
  Renderer2D renderer_;
};

TEST_F(Renderer2DTest, CameraClearsItsViewportThenDrawsSpritesBackToFront) {
  Camera& camera = AddCamera("Main");
  camera.backgroundColor = {0.2f, 0.3f, 0.4f, 1.f};
  // Made before the background, so creation order alone would put the door behind it; sortingOrder
  // 1 brings it to the front.
  AddSprite("Door", "door.png", {1.f, 0.5f}).sortingOrder = 1;
  AddSprite("Background", "bg.png");

  DrawFrame();

  const std::vector<DrawEntry>& draws = backend_.DrawList();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].kind, DrawKind::Fill);
  EXPECT_EQ(draws[0].dest, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(draws[0].color, camera.backgroundColor);

  EXPECT_EQ(draws[1].label, "Background");
  EXPECT_EQ(draws[1].texture, "bg.png");
  EXPECT_EQ(draws[1].dest, (Rect{0, 0, 800, 600}));

  // 200x100 pixels at 100 a unit is 2x1 units; centred on (1, 0.5) it spans x 0..2, y 0..1.
  EXPECT_EQ(draws[2].label, "Door");
  EXPECT_EQ(draws[2].texture, "door.png");
  EXPECT_EQ(draws[2].source, (Rect{0, 0, 200, 100}));
  // World y 0 to 1 lies above the screen's middle, at 300 - 100 = 200 down to 300.
  EXPECT_EQ(draws[2].dest, (Rect{400, 200, 200, 100}));
  EXPECT_EQ(draws[2].clip, (Rect{0, 0, 800, 600}));
  EXPECT_EQ(draws[2].color, Color::White());
}

TEST_F(Renderer2DTest, SortsByLayerThenOrderThenCreation) {
  // Layers are listed from back to front. The layer is compared before the order, which is why
  // "Back" with order 10 still comes first.
  renderer_.SetSortingLayers({"Background", "Default", "Foreground"});
  AddCamera("Main");
  struct Placement {
    const char* name;
    const char* layer;
    int order;
  };
  const Placement placements[] = {
      {"Front", "Foreground", 0},  {"HighOrder", "Default", 5}, {"Back", "Background", 10},
      {"LowOrder", "Default", -1}, {"Unknown", "Nowhere", 0},   {"Default", "Default", 0},
  };
  for (const Placement& p : placements) {
    SpriteRenderer& s = AddSprite(p.name, "badge.png");
    s.sortingLayer = p.layer;
    s.sortingOrder = p.order;
  }
  LogCapture log;

  DrawFrame();
  // The second frame shows that an unknown layer is warned about once, not per frame. Its sprite
  // is treated as being on "Default"; there it ties with "Default" at order 0 and goes first
  // because it was made first.
  DrawFrame();

  EXPECT_EQ(QuadLabels(),
            (std::vector<std::string>{"Back", "LowOrder", "Unknown", "Default", "HighOrder", "Front"}));
  EXPECT_EQ(log.Count(LogLevel::Warning), 1) << log.Joined();
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "'Nowhere'"));
}

TEST_F(Renderer2DTest, PivotScaleAndFlipPlaceTheImage) {
  AddCamera("Main");
  // door.png is 2x1 world units; the object stands at the origin, screen (400, 300).
  struct Case {
    const char* what;
    // The pivot is the point of the image, in fractions from its bottom left, that sits on the
    // object. With (0, 0) the door covers x 400 to 600 and y 200 to 300; with (0, 1) it hangs
    // below, y 300 to 400. Flipping in x keeps the pivot in place and mirrors the door to x 200 to
    // 400.
    Vector2 pivot;
    Vector3 scale;
    bool flipX, flipY;
    // At 50 pixels a unit the 200x100 image is 4x2 units, which is 400x200 on screen.
    float pixelsPerUnit;
    Rect dest;
    bool drawnFlipX, drawnFlipY;
  };
  const Case cases[] = {
      {"centred", {0.5f, 0.5f}, {1, 1, 1}, false, false, 100, {300, 250, 200, 100}, false, false},
      {"bottom-left pivot", {0, 0}, {1, 1, 1}, false, false, 100, {400, 200, 200, 100}, false, false},
      {"flip mirrors around the pivot",
       {0, 0},
       {1, 1, 1},
       true,
       false,
       100,
       {200, 200, 200, 100},
       true,
       false},
      {"negative scale flips", {0, 0}, {-1, 1, 1}, false, false, 100, {200, 200, 200, 100}, true, false},
      {"flip and negative scale cancel",
       {0, 0},
       {-1, 1, 1},
       true,
       false,
       100,
       {400, 200, 200, 100},
       false,
       false},
      {"scale stretches", {0, 0}, {2, 0.5f, 1}, false, false, 100, {400, 250, 400, 50}, false, false},
      {"top pivot", {0, 1}, {1, 1, 1}, false, false, 100, {400, 300, 200, 100}, false, false},
      {"top pivot flipped in y", {0, 1}, {1, 1, 1}, false, true, 100, {400, 200, 200, 100}, false, true},
      {"fewer pixels per unit is bigger",
       {0.5f, 0.5f},
       {1, 1, 1},
       false,
       false,
       50,
       {200, 200, 400, 200},
       false,
       false},
  };
  SpriteRenderer& sprite = AddSprite("Door", "door.png");
  for (const Case& c : cases) {
    sprite.pivot = c.pivot;
    sprite.flipX = c.flipX;
    sprite.flipY = c.flipY;
    sprite.pixelsPerUnit = c.pixelsPerUnit;
    // One sprite serves all the cases, so everything a case can vary is set again each time; a
    // value left out here would leak into the next case.
    sprite.GetTransform().SetLocalScale(c.scale);

    DrawFrame();

    const DrawEntry* door = backend_.FindByLabel("Door");
    ASSERT_NE(door, nullptr) << c.what;
    EXPECT_EQ(door->dest, c.dest) << c.what;
    EXPECT_EQ(door->flipX, c.drawnFlipX) << c.what;
    EXPECT_EQ(door->flipY, c.drawnFlipY) << c.what;
  }
}

TEST_F(Renderer2DTest, CamerasDrawByDepthIntoTheirViewportsAndLayers) {
  int ui = world_.DefineLayer("UI");
  // Made first but deeper: it must still draw after the main camera.
  Camera& overlay = AddCamera("Overlay");
  overlay.depth = 1;
  // Viewport fractions count from the bottom, so y = 0 is the lower half, although its clip starts
  // at y = 300 in draw pixels.
  overlay.viewport = {0.5f, 0.f, 0.5f, 0.5f};  // the bottom-right quarter
  overlay.clearFlags = CameraClear::Nothing;
  // A mask has one bit per layer. The two masks are complements, so a sprite is drawn by exactly
  // one of the cameras.
  overlay.cullingMask = 1 << ui;
  Camera& main = AddCamera("Main", {0.f, 0.f, -10.f});
  main.cullingMask = ~(1 << ui);
  AddSprite("Badge", "badge.png").GetObject().SetLayer(ui);
  AddSprite("Door", "door.png");

  DrawFrame();

  const std::vector<DrawEntry>& draws = backend_.DrawList();
  ASSERT_EQ(draws.size(), 3u);
  EXPECT_EQ(draws[0].kind, DrawKind::Fill);
  EXPECT_EQ(draws[1].label, "Door");
  EXPECT_EQ(draws[1].clip, (Rect{0, 0, 800, 600}));
  // The overlay's viewport is 300 pixels high for 6 units: 50 pixels a unit, centred at (600, 450) from the
  // top left. The 1x1 unit badge is 50 pixels square around that.
  EXPECT_EQ(draws[2].label, "Badge");
  EXPECT_EQ(draws[2].clip, (Rect{400, 300, 400, 300}));
  EXPECT_EQ(draws[2].dest, (Rect{575, 425, 50, 50}));
}

TEST_F(Renderer2DTest, DrawsOnlyWhatIsActiveEnabledLoadedAndInView) {
  AddCamera("Main");
  // If it drew, there would be a second fill in the list.
  AddCamera("Switched off").SetEnabled(false);
  AddSprite("Visible", "badge.png");
  AddSprite("Inactive", "badge.png").GetObject().SetActive(false);
  AddSprite("Disabled", "badge.png").SetEnabled(false);
  AddSprite("No image", "");
  // The view spans x -4 to 4.
  AddSprite("Off screen", "badge.png", {100.f, 0.f});
  // The sprite in this scene is active, enabled and has an image, so the state of its scene is
  // what keeps it out.
  Scene& unloaded = *world_.CreateScene("Loading", 1);
  world_.CreateObject("In a scene still loading", &unloaded).AddComponent<SpriteRenderer>()->sprite =
      "badge.png";

  DrawFrame();

  EXPECT_EQ(QuadLabels(), std::vector<std::string>{"Visible"});
  EXPECT_EQ(backend_.DrawList().size(), 2u) << "one fill, one camera";
}

TEST_F(Renderer2DTest, MissingImageLogsOnceAndDrawsAPlaceholderUnitSquare) {
  AddCamera("Main");
  AddSprite("Ghost", "missing/ghost.png");
  // Shares the image name with the first sprite: two sprites over two frames must still give one
  // error and one cached texture, so failed loads are remembered too.
  AddSprite("Ghost's twin", "missing/ghost.png", {2.f, 0.f});
  LogCapture log;

  DrawFrame();
  DrawFrame();

  EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Joined();
  EXPECT_TRUE(log.Contains(LogLevel::Error, images_.File("missing/ghost.png")));
  const DrawEntry* ghost = backend_.FindByLabel("Ghost");
  ASSERT_NE(ghost, nullptr);
  EXPECT_TRUE(ghost->placeholder);
  EXPECT_EQ(ghost->texture, "missing/ghost.png");
  // The placeholder is drawn one world unit square, 100 pixels here, centred on (400, 300).
  EXPECT_EQ(ghost->dest, (Rect{350, 250, 100, 100}));
  EXPECT_NE(backend_.FindByLabel("Ghost's twin"), nullptr);
  EXPECT_EQ(renderer_.Textures().Count(), 1u);
}

TEST_F(Renderer2DTest, SpriteDrawRectFollowsTheCamera) {
  Camera& camera = AddCamera("Main", {1.f, 0.f});
  SpriteRenderer& door = AddSprite("Door", "door.png", {1.f, 0.5f});

  // The camera stands at x = 1, as the door does, so the door is centred at screen x 400 and spans
  // 300 to 500.
  EXPECT_EQ(renderer_.SpriteDrawRect(door, camera), (Rect{300, 200, 200, 100}));
  EXPECT_EQ(renderer_.SpriteDrawRect(AddSprite("Nothing", ""), camera), std::nullopt);
}

}  // namespace
}  // namespace PX::Platform

namespace PX::Platform {
namespace {

TEST_F(Renderer2DTest, ZRotationTurnsTheImageAboutItsPivot) {
  AddCamera("Main");
  // door.png is 2x1 world units with its pivot at its bottom left, standing at world (1, 0): screen (500,
  // 300).
  SpriteRenderer& door = AddSprite("Door", "door.png", {1, 0, 0});
  door.pivot = {0, 0};
  door.color = {1, 0.5f, 0.5f, 0.8f};
  door.GetTransform().SetEulerAngles({0, 0, 90});
  DrawFrame();
  const DrawEntry* e = backend_.FindByLabel("Door");
  ASSERT_NE(e, nullptr);
  EXPECT_EQ(e->dest, (Rect{500, 200, 200, 100})) << "placed as if unturned";
  EXPECT_FLOAT_EQ(e->angle, -90.f) << "counter-clockwise in the world is anticlockwise on screen";
  EXPECT_FLOAT_EQ(e->pivot.x, 0.f);
  // Sprite pivots count from the bottom, draw pivots from the top: a bottom pivot on an image 100
  // pixels high becomes y = 100.
  EXPECT_FLOAT_EQ(e->pivot.y, 100.f) << "the pivot, from the image's top left";
  EXPECT_EQ(e->color, door.color) << "tinted";

  // Turned out of the view's right edge it is culled; turned back into it, drawn.
  door.GetTransform().SetPosition({3.9f, 0, 0});
  door.GetTransform().SetEulerAngles({0, 0, 0});
  DrawFrame();
  EXPECT_NE(backend_.FindByLabel("Door"), nullptr);
  door.GetTransform().SetPosition({4.05f, 0, 0});
  DrawFrame();
  EXPECT_EQ(backend_.FindByLabel("Door"), nullptr) << "wholly right of the view";
  // Turned about its bottom left corner, the door spans x 2.05 to 4.05 in place of 4.05 to 6.05.
  // Culling therefore has to use the turned bounds; the unturned rectangle would wrongly drop it.
  door.GetTransform().SetEulerAngles({0, 0, 180});
  DrawFrame();
  EXPECT_NE(backend_.FindByLabel("Door"), nullptr) << "turned half round it reaches back into view";
}

}  // namespace
}  // namespace PX::Platform
