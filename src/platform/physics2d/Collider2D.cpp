#include "platform/physics2d/Collider2D.h"

#include "platform/physics2d/AreaTests.h"
#include "platform/physics2d/Physics2D.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Transform.h"
#include "platform/world/World.h"

namespace PX::Platform {

void Collider2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  Field(v, "offset", offset_);
  PX_FIELDS(v, isTrigger);
  // A reader may have written the offset.
  MarkShapeChanged();
}

void Collider2D::SetOffset(Vector2 offset) {
  offset_ = offset;
  MarkShapeChanged();
}

void Collider2D::MarkShapeChanged() {
  ++shapeVersion_;
  if (HasObject()) GetWorld().Physics().NoteShapeChanged();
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
  return GetTransform().TransformPoint(Vector3(local + offset_)).XY();
}

Collider2D::CacheKey Collider2D::CurrentKey() const {
  const Transform& t = GetTransform();
  // A root's world pose is its local one; reading it directly keeps the check cheap for the many
  // colliders queries look at.
  if (!t.Parent())
    return {t.LocalPosition(), t.LocalRotation(), t.LocalScale(), offset_, ShapeParameters(), shapeVersion_};
  return {t.Position(), t.Rotation(), t.LossyScale(), offset_, ShapeParameters(), shapeVersion_};
}

const ColliderArea& Collider2D::WorldArea() const {
  const std::uint64_t transformChanges = GetWorld().TransformChanges();
  if (cacheValid_ && transformChanges == cachedTransformChanges_ && shapeVersion_ == cachedKey_.shapeVersion)
    return area_;
  // Something moved somewhere; this collider's area is rebuilt only if its own pose or shape changed.
  CacheKey key = CurrentKey();
  cachedTransformChanges_ = transformChanges;
  if (!cacheValid_ || !(key == cachedKey_)) {
    BuildWorldArea(area_);
    cachedKey_ = key;
    cacheValid_ = true;
    ++areaBuilds_;
  }
  return area_;
}

}  // namespace PX::Platform
