#pragma once
// A layer that moves with the camera at its own rate.

#include "px/core/Framework.h"

namespace PX {

class Parallax2D : public Component {
  PX_TYPE(Parallax2D, Component)
};

}  // namespace PX
