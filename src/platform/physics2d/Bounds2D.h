#pragma once
// An axis-aligned box in the world, as a collider's extent: min and max corners.

#include <algorithm>

#include "platform/base/Vector2.h"

namespace PX::Platform {

struct Bounds2D {
  Vector2 min;
  Vector2 max;

  constexpr Vector2 Center() const { return (min + max) * 0.5f; }
  constexpr Vector2 Size() const { return max - min; }
  constexpr Vector2 Extents() const { return Size() * 0.5f; }
  // Edges count as inside.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= min.x && p.x <= max.x && p.y >= min.y && p.y <= max.y;
  }
  constexpr bool Intersects(const Bounds2D& o) const {
    return min.x <= o.max.x && o.min.x <= max.x && min.y <= o.max.y && o.min.y <= max.y;
  }
  constexpr void Encapsulate(Vector2 p) {
    min = {std::min(min.x, p.x), std::min(min.y, p.y)};
    max = {std::max(max.x, p.x), std::max(max.y, p.y)};
  }
  constexpr bool operator==(const Bounds2D&) const = default;
};

}  // namespace PX::Platform
