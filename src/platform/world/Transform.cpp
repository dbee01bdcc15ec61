#include "platform/world/Transform.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/world/FieldVisitor.h"
#include "platform/world/Object.h"
#include "platform/world/World.h"

namespace PX::Platform {

namespace {
float SafeDivide(float a, float b) {
  return b == 0.f ? 0.f : a / b;
}
}  // namespace

Vector3 Transform::TransformPoint(Vector3 local) const {
  Vector3 inParent = localPosition + localRotation * Vector3::Scale(localScale, local);
  return parent_ ? parent_->TransformPoint(inParent) : inParent;
}

Vector3 Transform::InverseTransformPoint(Vector3 world) const {
  Vector3 inParent = parent_ ? parent_->InverseTransformPoint(world) : world;
  Vector3 unrotated = localRotation.Inverse() * (inParent - localPosition);
  return {SafeDivide(unrotated.x, localScale.x), SafeDivide(unrotated.y, localScale.y),
          SafeDivide(unrotated.z, localScale.z)};
}

Vector3 Transform::Position() const {
  return parent_ ? parent_->TransformPoint(localPosition) : localPosition;
}

void Transform::SetPosition(Vector3 world) {
  localPosition = parent_ ? parent_->InverseTransformPoint(world) : world;
}

Quaternion Transform::Rotation() const {
  return parent_ ? parent_->Rotation() * localRotation : localRotation;
}

void Transform::SetRotation(Quaternion world) {
  localRotation = parent_ ? (parent_->Rotation().Inverse() * world).Normalized() : world;
}

Vector3 Transform::LossyScale() const {
  return parent_ ? Vector3::Scale(parent_->LossyScale(), localScale) : localScale;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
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
    Vector3 parentScale = parent_ ? parent_->LossyScale() : Vector3::One();
    localScale = {SafeDivide(worldScale.x, parentScale.x), SafeDivide(worldScale.y, parentScale.y),
                  SafeDivide(worldScale.z, parentScale.z)};
  }
  if (wasActive != GetObject().IsActive()) GetObject().GetWorld().RefreshObject(GetObject());
  return true;
}

void Transform::VisitFields(FieldVisitor& v) {
  Field(v, "position", localPosition);
  Field(v, "rotation", localRotation);
  Field(v, "scale", localScale);
}

}  // namespace PX::Platform
