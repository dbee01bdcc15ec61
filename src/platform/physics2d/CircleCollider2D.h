#pragma once
// A disc of `radius` around the offset. Its world radius is the radius times the larger of the object's
// x and y scales, so a squashed object keeps a round collider.

#include "platform/physics2d/Collider2D.h"

namespace PX::Platform {

class CircleCollider2D final : public Collider2D {
  PX_TYPE(CircleCollider2D, Collider2D)

  float Radius() const { return radius_; }
  void SetRadius(float radius);

  // The world centre and radius.
  Vector2 WorldCentre() const;
  float WorldRadius() const;

  void VisitFields(FieldVisitor& v) override;

 protected:
  void BuildWorldArea(ColliderArea& out) const override;
  Vector2 ShapeParameters() const override { return {radius_, 0.f}; }

 private:
  float radius_ = 0.5f;
};

}  // namespace PX::Platform
