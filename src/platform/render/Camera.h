#pragma once
// An orthographic 2D camera. Its object's position is the centre of the view; the view is
// 2 * orthographicSize world units high and as wide as the viewport's shape makes it.
//
// Two screen conventions meet here:
// - screen points (input, WorldToScreenPoint, ScreenToWorldPoint): pixels from the bottom left of the
//   screen, y up, like the world;
// - draw rectangles (what the renderer hands the back end, ViewportDrawRect): pixels from the top left,
//   y down, like the pixels in memory.
// Both are continuous: the pixel in column c and row r (from the bottom) covers [c, c+1) x [r, r+1).
// Rotation and scale of the camera's object are not applied.

#include <cstdint>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/render/PixelSize.h"
#include "platform/render/Rect.h"
#include "platform/world/Component.h"
#include "platform/world/EnumInfo.h"

namespace PX::Platform {

// What the camera does to its viewport before drawing: fill it with the background colour, or draw over
// what earlier cameras left (an overlay).
enum class CameraClear { SolidColor, Nothing };
PX_ENUM_NAMES(CameraClear, SolidColor, Nothing)

class Camera final : public Component {
  PX_TYPE(Camera, Component)

  // Half the view's height, in world units.
  float orthographicSize = 5.f;
  // The part of the screen drawn into, in fractions of the screen from the bottom left.
  Rect viewport{0.f, 0.f, 1.f, 1.f};
  Color backgroundColor = Color::Black();
  CameraClear clearFlags = CameraClear::SolidColor;
  // Cameras draw in increasing depth; later ones draw over earlier ones.
  float depth = 0.f;
  // The object layers this camera draws (bit n is layer n).
  int cullingMask = -1;

  bool SeesLayer(int layer) const {
    return layer >= 0 && layer < 32 && (static_cast<std::uint32_t>(cullingMask) >> layer) & 1u;
  }

  // The viewport in screen pixels, from the bottom left.
  Rect ViewportPixels(PixelSize screen) const;
  // The viewport in screen pixels, from the top left, as a back end draws it.
  Rect ViewportDrawRect(PixelSize screen) const;
  // Screen pixels per world unit.
  float PixelsPerUnit(PixelSize screen) const;
  // The world rectangle in view (x, y is its bottom-left corner).
  Rect WorldBounds(PixelSize screen) const;

  // World to screen pixels from the bottom left; z is ignored.
  Vector2 WorldToScreenPoint(Vector3 world, PixelSize screen) const;
  // Screen pixels from the bottom left to the world plane z = 0.
  Vector2 ScreenToWorldPoint(Vector2 screenPoint, PixelSize screen) const;
  // The same through draw points (pixels from the top left), for labels and icons drawn over the world.
  Vector2 WorldToDrawPoint(Vector3 world, PixelSize screen) const;
  Vector2 DrawToWorldPoint(Vector2 drawPoint, PixelSize screen) const;
  bool ViewportContains(Vector2 screenPoint, PixelSize screen) const {
    return ViewportPixels(screen).Contains(screenPoint);
  }

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX::Platform
