#pragma once
// A rectangle of `size` centred on the offset, turned and scaled with its object.

#include "platform/physics2d/Collider2D.h"

namespace PX::Platform {

class BoxCollider2D final : public Collider2D {
  PX_TYPE(BoxCollider2D, Collider2D)

  // Width and height in the object's space; a negative or zero side leaves no area.
  Vector2 Size() const { return size_; }
  void SetSize(Vector2 size);

  void VisitFields(FieldVisitor& v) override;

 protected:
  void BuildWorldArea(ColliderArea& out) const override;
  Vector2 ShapeParameters() const override { return size_; }

 private:
  Vector2 size_{1.f, 1.f};
};

}  // namespace PX::Platform
