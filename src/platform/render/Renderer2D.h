#pragma once
// Draws the world's sprites through every camera. Each active, enabled Camera of the loaded scenes draws in
// increasing depth: it fills its viewport with its background colour (unless it clears nothing), then draws
// every active, enabled SpriteRenderer on a layer it sees, back to front by sorting layer, sorting order and
// creation order, clipped to its viewport. The engine calls Draw between the back end's BeginFrame and the
// immediate-mode pass. The back end must outlive the renderer (it owns the textures).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/render/PixelSize.h"
#include "platform/render/Rect.h"
#include "platform/render/SortingLayers.h"
#include "platform/render/TextureCache.h"

namespace PX::Platform {

class Camera;
class Component;
class RenderBackend;
class SpriteRenderer;
class World;
struct Texture;

class Renderer2D {
 public:
  explicit Renderer2D(RenderBackend& backend) : backend_(backend), textures_(backend) {}

  // Sprite paths are relative to this folder (the data root).
  void SetAssetRoot(std::string root) { textures_.SetRoot(std::move(root)); }
  // Back to front; see SortingLayers.
  void SetSortingLayers(std::vector<std::string> names) { layers_.Set(std::move(names)); }
  SortingLayers& Layers() { return layers_; }
  TextureCache& Textures() { return textures_; }
  RenderBackend& Backend() const { return backend_; }
  PixelSize ScreenSize() const;

  void Draw(const World& world);

  // Where a sprite is drawn when seen by the camera (screen pixels, origin top left); nothing when it has
  // no image.
  std::optional<Rect> SpriteDrawRect(SpriteRenderer& sprite, const Camera& camera);

 private:
  // A sprite's placement in the world for this frame.
  struct Placed {
    SpriteRenderer* sprite = nullptr;
    const Texture* texture = nullptr;
    Rect world;         // bottom-left corner and size, in world units, before rotation
    Vector2 pivot;      // the object's position, which the image turns about
    float angle = 0.f;  // degrees counter-clockwise in the world (the object's z rotation)
    bool flipX = false;
    bool flipY = false;
    int layerValue = 0;
    int order = 0;
    std::uint64_t creation = 0;
    std::uint32_t sequence = 0;  // place in the find order
  };

  std::optional<Placed> Place(SpriteRenderer& sprite);
  void CollectCameras(const World& world);
  void CollectSprites(const World& world);
  void DrawThrough(const Camera& camera, PixelSize screen);

  RenderBackend& backend_;
  TextureCache textures_;
  SortingLayers layers_;
  // Reused every frame, so steady-state frames allocate nothing here.
  std::vector<Component*> found_;
  std::vector<Camera*> cameras_;
  std::vector<Placed> sprites_;
};

}  // namespace PX::Platform
