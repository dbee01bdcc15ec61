#include "platform/physics2d/BoxCollider2D.h"

#include <cmath>

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

void BoxCollider2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, size);
}

void BoxCollider2D::BuildWorldArea(ColliderArea& out) const {
  out.paths.resize(1);
  std::vector<Vector2>& path = out.paths[0];
  path.clear();
  if (!(size.x > 0.f && size.y > 0.f && std::isfinite(size.x) && std::isfinite(size.y))) {
    out.kind = ColliderArea::Kind::Empty;
    out.paths.clear();
    return;
  }
  out.kind = ColliderArea::Kind::Paths;
  Vector2 h = size * 0.5f;
  // Counter-clockwise from the bottom left.
  for (Vector2 corner : {Vector2{-h.x, -h.y}, Vector2{h.x, -h.y}, Vector2{h.x, h.y}, Vector2{-h.x, h.y}})
    path.push_back(ToWorld(corner));
}

}  // namespace PX::Platform
