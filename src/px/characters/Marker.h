#pragma once
// A point in the scene with a facing: characters are sent to markers, teleported onto them and turned to
// face their direction.

#include "px/core/Framework.h"

namespace PX {

class Marker : public Component {
  PX_TYPE(Marker, Component)

  // The way the marker faces, as a character's look direction (x, 0, y): its up direction on screen, which
  // turns with the marker's rotation in the plane.
  Vector3 FacingDirection() const {
    const Vector3 up = GetObject().GetTransform().Up();
    return {up.x, 0.f, up.y};
  }
};

}  // namespace PX
