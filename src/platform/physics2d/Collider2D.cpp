#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/AreaTests.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Transform.h"

namespace PX::Platform {

void Collider2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, offset, isTrigger);
}

Bounds2D Collider2D::Bounds() const {
  return WorldArea().Bounds(GetTransform().Position().XY());
}

bool Collider2D::OverlapPoint(Vector2 worldPoint) const {
  return AreaContainsPoint(WorldArea(), worldPoint);
}

Vector2 Collider2D::ToWorld(Vector2 local) const {
  return GetTransform().TransformPoint(Vector3(local + offset)).XY();
}

Collider2D::CacheKey Collider2D::CurrentKey() const {
  const Transform& t = GetTransform();
  return {t.Position(), t.Rotation(), t.LossyScale(), offset, ShapeParameters(), shapeVersion_};
}

const ColliderArea& Collider2D::WorldArea() const {
  CacheKey key = CurrentKey();
  if (!cacheValid_ || !(key == cachedKey_)) {
    BuildWorldArea(area_);
    cachedKey_ = key;
    cacheValid_ = true;
  }
  return area_;
}

}  // namespace PX::Platform
