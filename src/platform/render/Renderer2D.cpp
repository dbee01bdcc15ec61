#include "platform/render/Renderer2D.h"

#include <algorithm>
#include <cmath>

#include "platform/render/Camera.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/ScreenPoint.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/Object.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace PX::Platform {

namespace {

constexpr float kDefaultPixelsPerUnit = 100.f;

// A world point to a draw position (screen pixels from the top left) for one camera.
struct ScreenMapping {
  Vector2 worldOrigin;  // where world (0, 0) lands, screen pixels from the bottom left
  float pixelsPerUnit;
  float screenHeight;

  Rect ToDrawRect(const Rect& world) const {
    Rect screen{worldOrigin.x + world.x * pixelsPerUnit, worldOrigin.y + world.y * pixelsPerUnit,
                world.width * pixelsPerUnit, world.height * pixelsPerUnit};
    return InputToDrawRect(screen, screenHeight);
  }
  Vector2 ToDrawPoint(Vector2 world) const {
    return InputToDrawPoint(
        {worldOrigin.x + world.x * pixelsPerUnit, worldOrigin.y + world.y * pixelsPerUnit}, screenHeight);
  }
};

ScreenMapping MappingOf(const Camera& camera, PixelSize screen) {
  return {camera.WorldToScreenPoint(Vector3::Zero(), screen), camera.PixelsPerUnit(screen),
          static_cast<float>(screen.height)};
}

// The image's near edge from the pivot: mirroring swaps which side of the pivot the image extends to.
float NearEdge(float position, float pivot, float size, bool mirrored) {
  return position - (mirrored ? 1.f - pivot : pivot) * size;
}

// The rectangle a turned rectangle covers: its corners turned about the pivot (draw pixels, so a
// clockwise angle).
Rect TurnedBounds(const Rect& r, Vector2 pivot, float clockwiseDegrees) {
  float radians = clockwiseDegrees * 3.14159265358979f / 180.f;
  float c = std::cos(radians);
  float s = std::sin(radians);
  float minX = 0.f, minY = 0.f, maxX = 0.f, maxY = 0.f;
  const Vector2 corners[4] = {{r.x, r.y}, {r.Right(), r.y}, {r.x, r.Bottom()}, {r.Right(), r.Bottom()}};
  for (int i = 0; i < 4; ++i) {
    float dx = corners[i].x - pivot.x;
    float dy = corners[i].y - pivot.y;
    float x = pivot.x + dx * c - dy * s;
    float y = pivot.y + dx * s + dy * c;
    minX = i == 0 ? x : std::min(minX, x);
    maxX = i == 0 ? x : std::max(maxX, x);
    minY = i == 0 ? y : std::min(minY, y);
    maxY = i == 0 ? y : std::max(maxY, y);
  }
  return {minX, minY, maxX - minX, maxY - minY};
}

}  // namespace

PixelSize Renderer2D::ScreenSize() const {
  return backend_.ScreenSize();
}

void Renderer2D::Draw(const World& world) {
  PixelSize screen = backend_.ScreenSize();
  if (screen.IsEmpty()) return;
  CollectCameras(world);
  if (cameras_.empty()) return;
  CollectSprites(world);
  for (const Camera* camera : cameras_) DrawThrough(*camera, screen);
}

std::optional<Rect> Renderer2D::SpriteDrawRect(SpriteRenderer& sprite, const Camera& camera) {
  std::optional<Placed> placed = Place(sprite);
  if (!placed) return std::nullopt;
  return MappingOf(camera, backend_.ScreenSize()).ToDrawRect(placed->world);
}

std::optional<Renderer2D::Placed> Renderer2D::Place(SpriteRenderer& sprite) {
  const Texture* texture = textures_.Get(sprite.sprite.path);
  if (!texture) return std::nullopt;
  float ppu = sprite.pixelsPerUnit > 0.f ? sprite.pixelsPerUnit : kDefaultPixelsPerUnit;
  // A placeholder stands for an image of unknown size: one world unit square keeps it visible.
  float pixelsWide = texture->placeholder ? ppu : static_cast<float>(texture->width);
  float pixelsHigh = texture->placeholder ? ppu : static_cast<float>(texture->height);
  const Transform& transform = sprite.GetTransform();
  Vector3 position = transform.Position();
  Vector3 scale = transform.LossyScale();

  Placed placed;
  placed.sprite = &sprite;
  placed.texture = texture;
  placed.flipX = sprite.flipX != (scale.x < 0.f);
  placed.flipY = sprite.flipY != (scale.y < 0.f);
  placed.world.width = pixelsWide / ppu * std::fabs(scale.x);
  placed.world.height = pixelsHigh / ppu * std::fabs(scale.y);
  placed.world.x = NearEdge(position.x, sprite.pivot.x, placed.world.width, placed.flipX);
  placed.world.y = NearEdge(position.y, sprite.pivot.y, placed.world.height, placed.flipY);
  placed.pivot = position.XY();
  placed.angle = transform.EulerAngles().z;
  placed.layerValue = layers_.Value(sprite.sortingLayer);
  placed.order = sprite.sortingOrder;
  placed.creation = sprite.GetObject().CreationIndex();
  return placed;
}

void Renderer2D::CollectCameras(const World& world) {
  found_.clear();
  world.FindAll(Camera::StaticType(), found_);
  cameras_.clear();
  for (Component* c : found_)
    if (c->IsActiveAndEnabled()) cameras_.push_back(static_cast<Camera*>(c));
  // Stable by depth. An insertion sort: there are few cameras, and std::stable_sort takes a buffer from the
  // heap every frame.
  for (std::size_t i = 1; i < cameras_.size(); ++i) {
    Camera* camera = cameras_[i];
    std::size_t j = i;
    for (; j > 0 && cameras_[j - 1]->depth > camera->depth; --j) cameras_[j] = cameras_[j - 1];
    cameras_[j] = camera;
  }
}

void Renderer2D::CollectSprites(const World& world) {
  found_.clear();
  world.FindAll(SpriteRenderer::StaticType(), found_);
  sprites_.clear();
  for (Component* c : found_) {
    if (!c->IsActiveAndEnabled()) continue;
    if (std::optional<Placed> placed = Place(*static_cast<SpriteRenderer*>(c))) {
      placed->sequence = static_cast<std::uint32_t>(sprites_.size());
      sprites_.push_back(*placed);
    }
  }
  // The find order breaks the last ties (two renderers on one object keep their component order), so every
  // key differs and a plain sort, which needs no buffer, is enough.
  std::sort(sprites_.begin(), sprites_.end(), [](const Placed& a, const Placed& b) {
    if (a.layerValue != b.layerValue) return a.layerValue < b.layerValue;
    if (a.order != b.order) return a.order < b.order;
    if (a.creation != b.creation) return a.creation < b.creation;
    return a.sequence < b.sequence;
  });
}

void Renderer2D::DrawThrough(const Camera& camera, PixelSize screen) {
  Rect viewport = camera.ViewportDrawRect(screen);
  if (viewport.IsEmpty()) return;
  backend_.SetClipRect(viewport);
  if (camera.clearFlags == CameraClear::SolidColor) backend_.FillRect(viewport, camera.backgroundColor);
  ScreenMapping mapping = MappingOf(camera, screen);
  for (const Placed& placed : sprites_) {
    if (!camera.SeesLayer(placed.sprite->GetObject().Layer())) continue;
    Rect dest = mapping.ToDrawRect(placed.world);
    Vector2 pivot = mapping.ToDrawPoint(placed.pivot);
    // The world turns counter-clockwise with y up; on screen, with y down, that is clockwise negated.
    float angle = -placed.angle;
    bool turned = std::fabs(std::remainder(angle, 360.f)) > 1e-4f;
    if (!(turned ? TurnedBounds(dest, pivot, angle) : dest).Overlaps(viewport)) continue;
    TexturedQuad quad;
    if (turned) {
      quad.angle = angle;
      quad.pivot = {pivot.x - dest.x, pivot.y - dest.y};
    }
    quad.texture = placed.texture;
    quad.dest = dest;
    quad.tint = placed.sprite->color * placed.sprite->materialColor;
    quad.flipX = placed.flipX;
    quad.flipY = placed.flipY;
    quad.label = placed.sprite->GetObject().Name();
    backend_.DrawQuad(quad);
  }
  backend_.ClearClipRect();
}

}  // namespace PX::Platform
