#pragma once
// The one conversion between the two screen conventions: input points (pixels from the bottom left, y
// up, as touches, the mouse and Camera::WorldToScreenPoint give them) and draw points (pixels from the top
// left, y down, as back ends and the immediate pass take them). Both are continuous, so the conversion is
// its own inverse.

#include "platform/base/Vector2.h"
#include "platform/render/Rect.h"

namespace PX::Platform {

constexpr Vector2 InputToDrawPoint(Vector2 input, float screenHeight) {
  return {input.x, screenHeight - input.y};
}
constexpr Vector2 DrawToInputPoint(Vector2 draw, float screenHeight) {
  return {draw.x, screenHeight - draw.y};
}
// A rectangle whose x, y is its bottom-left corner in input points, as a draw rectangle (x, y its top
// left), and back.
constexpr Rect InputToDrawRect(const Rect& input, float screenHeight) {
  return {input.x, screenHeight - input.y - input.height, input.width, input.height};
}
constexpr Rect DrawToInputRect(const Rect& draw, float screenHeight) {
  return {draw.x, screenHeight - draw.y - draw.height, draw.width, draw.height};
}

}  // namespace PX::Platform
