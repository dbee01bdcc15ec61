/*
 * Converts points, rotations and scales between local and world space by recursing up the parent
 * chain, and keeps parent and child links in step. World poses are computed on each call, not
 * stored; the world setters convert into the parent's space and go through the local setters. Pose
 * setters, reparenting and field visits all reach NoteChanged, whose counts tell caches of world
 * poses that something moved.
 */
#include "platform/world/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Object.h"
#include "platform/world/World.h"

namespace PX::Platform {

namespace {
// A zero scale flattens its axis and has no inverse, so that axis yields 0 instead of infinity or
// NaN.
float SafeDivide(float a, float b) {
  return b == 0.f ? 0.f : a / b;
}
}  // namespace

void Transform::NoteChanged() {
  ++changes_;
  // Without an object there is no world to notify, so only the transform's own count rises.
  if (HasObject()) GetWorld().NoteTransformChanged();
}

void Transform::SetLocalPosition(Vector3 position) {
  localPosition_ = position;
  NoteChanged();
}

void Transform::SetLocalRotation(Quaternion rotation) {
  localRotation_ = rotation;
  NoteChanged();
}

void Transform::SetLocalScale(Vector3 scale) {
  localScale_ = scale;
  NoteChanged();
}

Vector3 Transform::TransformPoint(Vector3 local) const {
  // Scale, then rotate, then move: with scale 2, no rotation and position 10, local x 3 becomes
  // 16.
  Vector3 inParent = localPosition_ + localRotation_ * Vector3::Scale(localScale_, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  // Undoes TransformPoint's steps in reverse order: x 16 becomes (16 - 10) / 2 = 3.
  Vector3 unrotated = localRotation_.Inverse() * (inParent - localPosition_);
  return {SafeDivide(unrotated.x, localScale_.x), SafeDivide(unrotated.y, localScale_.y),
          SafeDivide(unrotated.z, localScale_.z)};
}

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition_) : localPosition_;
}

void Transform::SetPosition(Vector3 world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Transform::SetRotation(Quaternion world) {
  SetLocalRotation(parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world);
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale_) : localScale_;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  // Starts at this transform, so it counts as its own child; SetParent relies on that to refuse a
  // transform as its own parent.
  for (const Transform* t = this; t; t = t->parent_)
    if (t == &ancestor) return true;
  return false;
}

Transform& Transform::Root() {
  Transform* t = this;
  while (t->parent_) t = t->parent_;
  return *t;
}

Transform* Transform::Find(std::string_view childName) const {
  // Looks at direct children only; the first match in child order wins.
  for (Transform* c : children_)
    if (c->GetObject().Name() == childName) return c;
  return nullptr;
}

void Transform::DetachFromParent() {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
  parent_ = nullptr;
}

bool Transform::SetParent(Transform* parent, bool keepWorld) {
  if (parent == parent_) return true;
  if (parent && parent->IsChildOf(*this)) {
    Log::Error("Cannot parent '" + Name() + "' to its own descendant '" + parent->Name() + "'.");
    return false;
  }
  if (parent && &parent->GetObject().GetScene() != &GetObject().GetScene()) {
    Log::Error("Cannot parent '" + Name() + "' to '" + parent->Name() + "', which is in another scene.");
    return false;
  }
  // The world pose and active state must be read before detaching, because both depend on the old
  // parent chain.
  Vector3 worldPos = Position();
  Quaternion worldRot = Rotation();
  Vector3 worldScale = LossyScale();
  bool wasActive = GetObject().IsActive();
  DetachFromParent();
  if (parent) {
    parent_ = parent;
    parent->children_.push_back(this);
  }
  if (keepWorld) {
    SetPosition(worldPos);
    SetRotation(worldRot);
    // World scale 6 under a parent of scale 2 gives local scale 3.
    Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    SetLocalScale({SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                   SafeDivide(worldScale.z, parentScale.z)});
  }
  // With keepWorld false no setter has run, so the new parent would otherwise go uncounted.
  NoteChanged();
  if (wasActive != GetObject().IsActive()) GetObject().GetWorld().RefreshObject(GetObject());
  return true;
}

void Transform::VisitFields(FieldVisitor& v) {
  Field(v, "position", localPosition_);
  Field(v, "rotation", localRotation_);
  Field(v, "scale", localScale_);
  // A reader may have written the pose.
  NoteChanged();
}

}  // namespace PX::Platform
