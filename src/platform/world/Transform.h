#pragma once
// Position, rotation and scale relative to the parent, and the hierarchy. Every object has exactly one,
// as its first component.
//
// Every change of the local pose, and every new parent, goes through this class and is counted, here and
// in the world: caches of world poses (colliders, the physics broad phase) compare the counts instead of
// rereading every transform.

#include <cstdint>
#include <vector>

#include "platform/base/Quaternion.h"
#include "platform/base/Vector3.h"
#include "platform/world/Component.h"

namespace PX::Platform {

class Transform final : public Component {
  PX_TYPE(Transform, Component)

  Vector3 LocalPosition() const { return localPosition_; }
  void SetLocalPosition(Vector3 position);
  Quaternion LocalRotation() const { return localRotation_; }
  void SetLocalRotation(Quaternion rotation);
  Vector3 LocalScale() const { return localScale_; }
  void SetLocalScale(Vector3 scale);

  Vector3 Position() const;
  void SetPosition(Vector3 world);
  Quaternion Rotation() const;
  void SetRotation(Quaternion world);
  Vector3 EulerAngles() const { return Rotation().EulerAngles(); }
  void SetEulerAngles(Vector3 degrees) { SetRotation(Quaternion::Euler(degrees)); }
  Vector3 LocalEulerAngles() const { return localRotation_.EulerAngles(); }
  void SetLocalEulerAngles(Vector3 degrees) { SetLocalRotation(Quaternion::Euler(degrees)); }
  // The product of the scales up the hierarchy (exact without rotations).
  Vector3 LossyScale() const;

  Vector3 TransformPoint(Vector3 local) const;
  Vector3 InverseTransformPoint(Vector3 world) const;
  Vector3 Right() const { return Rotation() * Vector3{1, 0, 0}; }
  Vector3 Up() const { return Rotation() * Vector3{0, 1, 0}; }
  Vector3 Forward() const { return Rotation() * Vector3{0, 0, 1}; }

  Transform* Parent() const { return parent_; }
  // Reparents within the same scene; keepWorld keeps the world position, rotation and scale.
  // Refuses (logs) a parent in another scene or one of its own descendants.
  bool SetParent(Transform* parent, bool keepWorld = true);
  const std::vector<Transform*>& Children() const { return children_; }
  Transform* Find(std::string_view childName) const;
  bool IsChildOf(const Transform& ancestor) const;
  Transform& Root();

  // Counts changes of this transform's local pose and parent (not its ancestors'; World::TransformChanges
  // counts every transform's).
  std::uint64_t Changes() const { return changes_; }

  void VisitFields(FieldVisitor& v) override;

 private:
  friend class World;
  void DetachFromParent();
  void NoteChanged();

  Vector3 localPosition_;
  Quaternion localRotation_;
  Vector3 localScale_ = Vector3::One();
  std::uint64_t changes_ = 0;

  Transform* parent_ = nullptr;
  std::vector<Transform*> children_;
};

}  // namespace PX::Platform
