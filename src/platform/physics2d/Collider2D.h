#pragma once
// The base of the 2D colliders: an area in the plane of its object, moved by `offset` in the object's
// space and then by the object's world transform (position, rotation about z, scale). Triggers
// (`isTrigger`) are seen by queries like solid colliders and report Entered/Stayed/Exited to their objects.
//
// The world area is built on demand and kept until the object's world transform, the offset or the
// shape changes, so repeated tests against a still collider do not rebuild it. Shape changes go through
// the setters, which count them; while no transform in the world and no shape changed, the cached area is
// taken without looking at the transform.

#include <cstdint>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/physics2d/Bounds2D.h"
#include "platform/physics2d/ColliderArea.h"
#include "platform/world/Component.h"

namespace PX::Platform {

class Collider2D : public Component {
  PX_TYPE(Collider2D, Component)

  bool isTrigger = false;

  // Moves the shape in the object's own space (before its scale and rotation).
  Vector2 Offset() const { return offset_; }
  void SetOffset(Vector2 offset);

  // The world box around the area (a zero box at the object's position when the area is empty).
  Bounds2D Bounds() const;
  // Whether a world point is inside the area (touching counts); see AreaTests.h.
  bool OverlapPoint(Vector2 worldPoint) const;
  // The area in world coordinates, rebuilt when something it depends on changed.
  const ColliderArea& WorldArea() const;
  // Changes whenever the local shape changes (a new path, a new size), for caches built from it.
  std::uint64_t ShapeVersion() const { return shapeVersion_; }
  // Counts rebuilds of the world area: a cache of anything derived from it compares this.
  std::uint64_t AreaBuilds() const { return areaBuilds_; }

  void VisitFields(FieldVisitor& v) override;

  // Joining and leaving the world's physics.
  void Enabled() override;
  void Disabled() override;

 protected:
  Collider2D() = default;
  // Fills `out` with the world area of the current shape.
  virtual void BuildWorldArea(ColliderArea& out) const = 0;
  // What, besides the transform and offset, the shape depends on (a size, a radius); compared as bits.
  virtual Vector2 ShapeParameters() const { return {}; }
  void MarkShapeChanged();
  // Object space (offset applied) to world.
  Vector2 ToWorld(Vector2 local) const;

 private:
  struct CacheKey {
    Vector3 position;
    Quaternion rotation;
    Vector3 scale;
    Vector2 offset;
    Vector2 parameters;
    std::uint64_t shapeVersion = 0;
    bool operator==(const CacheKey&) const = default;
  };
  CacheKey CurrentKey() const;
  friend class Physics2D;

  Vector2 offset_;
  std::uint64_t shapeVersion_ = 1;
  mutable CacheKey cachedKey_;
  mutable std::uint64_t cachedTransformChanges_ = 0;
  mutable bool cacheValid_ = false;
  mutable std::uint64_t areaBuilds_ = 0;
  mutable ColliderArea area_;
  int physicsSlot_ = -1;  // the world physics' entry while active and enabled
};

}  // namespace PX::Platform
