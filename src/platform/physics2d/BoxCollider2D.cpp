/*
 * Turns a size and the collider's offset into a four-cornered world outline, which the base class
 * caches until the shape version or the pose changes.
 */
#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

void BoxCollider2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  Field(v, "size", size_);
  MarkShapeChanged();
}

void BoxCollider2D::SetSize(Vector2 size) {
  size_ = size;
  MarkShapeChanged();
}

void BoxCollider2D::BuildWorldArea(ColliderArea& out) const {
  out.paths.resize(1);
  std::vector<Vector2>& path = out.paths[0];
  path.clear();
  // Written as a negated test so that a NaN side, which fails every comparison, also ends as
  // Empty.
  if (!(size_.x > 0.f && size_.y > 0.f && std::isfinite(size_.x) && std::isfinite(size_.y))) {
    out.kind = ColliderArea::Kind::Empty;
    out.paths.clear();
    return;
  }
  out.kind = ColliderArea::Kind::Paths;
  Vector2 h = size_ * 0.5f;
  // Counter-clockwise from the bottom left.
  for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
    path.push_back(ToWorld(corner));
}

}  // namespace PX::Platform
