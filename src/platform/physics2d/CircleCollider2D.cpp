/*
 * Turns a radius, the offset and the object's scale into a world disc, which the base class caches
 * until the shape version or the pose changes.
 */
#include "platform/physics2d/CircleCollider2D.h"

#include <algorithm>
#include <cmath>

#include "platform/world/FieldVisitor.h"
#include "platform/world/Transform.h"

namespace PX::Platform {

void CircleCollider2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  Field(v, "radius", radius_);
  MarkShapeChanged();
}

void CircleCollider2D::SetRadius(float radius) {
  radius_ = radius;
  MarkShapeChanged();
}

Vector2 CircleCollider2D::WorldCentre() const {
  return ToWorld({});
}

float CircleCollider2D::WorldRadius() const {
  Vector3 scale = GetTransform().LossyScale();
  // Absolute values keep a mirrored object's radius positive: 0.5 with scales 2 and -3 gives 1.5.
  return radius_ * std::max(std::fabs(scale.x), std::fabs(scale.y));
}

void CircleCollider2D::BuildWorldArea(ColliderArea& out) const {
  out.paths.clear();
  float r = WorldRadius();
  // Negative and NaN radii become Empty; zero stays a disc.
  if (!(r >= 0.f) || !std::isfinite(r)) {
    out.kind = ColliderArea::Kind::Empty;
    return;
  }
  out.kind = ColliderArea::Kind::Disc;
  out.centre = WorldCentre();
  out.radius = r;
}

}  // namespace PX::Platform
