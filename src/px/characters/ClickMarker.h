#pragma once
// The marker shown where the floor is tapped: it shrinks from its start scale to its end scale over its
// life and then removes itself. A life of 0 or less removes it at once.

#include "px/core/Framework.h"

namespace PX {

class ClickMarker : public Component {
  PX_TYPE(ClickMarker, Component)

  float lifeTime = 0.5f;
  Vector3 startScale = Vector3::One();
  Vector3 endScale;

  void Started() override;
  void Tick() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  float age_ = 0.f;
};

}  // namespace PX
