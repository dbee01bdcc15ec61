#pragma once
// How the colliders on an object and its children move: a Static body stays where it is placed, a
// Kinematic one is moved by scripts each frame. A collider with no Body2D on its object or an ancestor
// belongs to a static body. Both kinds follow their object's world transform, read before every query
// and every fixed step; neither is pushed by anything.

#include "platform/world/Component.h"
#include "platform/world/EnumInfo.h"

namespace PX::Platform {

enum class BodyType2D { Static = 0, Kinematic = 1 };
PX_ENUM_NAMES(BodyType2D, Static, Kinematic)

class Body2D final : public Component {
  PX_TYPE(Body2D, Component)

  BodyType2D bodyType = BodyType2D::Static;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX::Platform
