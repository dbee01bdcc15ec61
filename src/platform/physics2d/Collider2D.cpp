#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace PX::Platform {

void Collider2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, offset, isTrigger);
}

void Collider2D::Enabled() {
  GetWorld().Physics().Add(*this);
}

void Collider2D::Disabled() {
  GetWorld().Physics().Remove(*this);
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
  // A root's world pose is its local one; reading it directly keeps the check cheap for the many
  // colliders queries look at.
  if (!t.Parent())
    return {t.localPosition, t.localRotation, t.localScale, offset, ShapeParameters(), shapeVersion_};
  return {t.Position(), t.Rotation(), t.LossyScale(), offset, ShapeParameters(), shapeVersion_};
}

const ColliderArea& Collider2D::WorldArea() const {
  CacheKey key = CurrentKey();
  if (!cacheValid_ || !(key == cachedKey_)) {
    BuildWorldArea(area_);
    cachedKey_ = key;
    cacheValid_ = true;
    ++areaBuilds_;
  }
  return area_;
}

}  // namespace PX::Platform
