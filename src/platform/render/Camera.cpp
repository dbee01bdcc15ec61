/*
 * Converts between world units and screen pixels for an orthographic view. The conversions build
 * on ViewportPixels and PixelsPerUnit, which work from the screen size passed in and keep nothing
 * between calls, so a resized screen needs no update here. The draw-point versions add only a y
 * flip on top of the bottom-left maths.
 */
#include "platform/render/Camera.h"

#include "platform/render/ScreenPoint.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Transform.h"

namespace PX::Platform {

namespace {
// Keeps a zero or negative size from dividing by zero; such a camera sees a tiny area instead.
constexpr float kSmallestSize = 1e-4f;
}  // namespace

Rect Camera::ViewportPixels(PixelSize screen) const {
  auto w = static_cast<float>(screen.width);
  auto h = static_cast<float>(screen.height);
  return {viewport.x * w, viewport.y * h, viewport.width * w, viewport.height * h};
}

Rect Camera::ViewportDrawRect(PixelSize screen) const {
  return InputToDrawRect(ViewportPixels(screen), static_cast<float>(screen.height));
}

float Camera::PixelsPerUnit(PixelSize screen) const {
  float size = orthographicSize > kSmallestSize ? orthographicSize : kSmallestSize;
  // Size 5 on a full 1920x1080 viewport gives 1080 / 10 = 108 pixels per unit.
  return ViewportPixels(screen).height / (2.f * size);
}

Rect Camera::WorldBounds(PixelSize screen) const {
  Rect vp = ViewportPixels(screen);
  float ppu = PixelsPerUnit(screen);
  // A viewport of no height gives 0 here, which the divisions below could not take.
  if (ppu <= 0.f) return {};
  Vector3 centre = GetTransform().Position();
  float w = vp.width / ppu;
  float h = vp.height / ppu;
  return {centre.x - w / 2.f, centre.y - h / 2.f, w, h};
}

Vector2 Camera::WorldToScreenPoint(Vector3 world, PixelSize screen) const {
  Rect vp = ViewportPixels(screen);
  float ppu = PixelsPerUnit(screen);
  Vector3 centre = GetTransform().Position();
  // Only multiplies by ppu, so a scale of 0 needs no guard and lands on the viewport's centre.
  return {vp.x + vp.width / 2.f + (world.x - centre.x) * ppu,
          vp.y + vp.height / 2.f + (world.y - centre.y) * ppu};
}

Vector2 Camera::ScreenToWorldPoint(Vector2 screenPoint, PixelSize screen) const {
  Rect vp = ViewportPixels(screen);
  float ppu = PixelsPerUnit(screen);
  Vector3 centre = GetTransform().Position();
  if (ppu <= 0.f) return centre.XY();
  // The inverse of WorldToScreenPoint: at 108 pixels per unit on a 1920-wide screen, x = 1068 is
  // (1068 - 960) / 108 = 1 unit right of the camera.
  return {centre.x + (screenPoint.x - vp.x - vp.width / 2.f) / ppu,
          centre.y + (screenPoint.y - vp.y - vp.height / 2.f) / ppu};
}

Vector2 Camera::WorldToDrawPoint(Vector3 world, PixelSize screen) const {
  return InputToDrawPoint(WorldToScreenPoint(world, screen), static_cast<float>(screen.height));
}

Vector2 Camera::DrawToWorldPoint(Vector2 drawPoint, PixelSize screen) const {
  return ScreenToWorldPoint(DrawToInputPoint(drawPoint, static_cast<float>(screen.height)), screen);
}

void Camera::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, orthographicSize, viewport, backgroundColor, clearFlags, depth, cullingMask);
}

}  // namespace PX::Platform
