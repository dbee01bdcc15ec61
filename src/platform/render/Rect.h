#pragma once
// An axis-aligned rectangle of floats. Screen rectangles for drawing have their origin at the top left
// (y grows downwards, like the pixels); a camera's viewport is in screen fractions from the bottom left.
// Each user says which it means.

#include "platform/base/Vector2.h"

namespace PX::Platform {

class FieldVisitor;

struct Rect {
  float x = 0.f;
  float y = 0.f;
  float width = 0.f;
  float height = 0.f;

  constexpr bool IsEmpty() const { return width <= 0.f || height <= 0.f; }
  constexpr float Right() const { return x + width; }
  constexpr float Bottom() const { return y + height; }
  // Edges are half open: a point on the right or bottom edge is outside.
  constexpr bool Contains(Vector2 p) const {
    return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height;
  }
  constexpr bool Overlaps(const Rect& o) const {
    return x < o.x + o.width && o.x < x + width && y < o.y + o.height && o.y < y + height;
  }
  constexpr bool operator==(const Rect&) const = default;

  void VisitFields(FieldVisitor& v);
};

}  // namespace PX::Platform
