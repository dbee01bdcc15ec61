#pragma once
// A game camera the main camera can follow.

#include "px/core/Framework.h"

namespace PX {

class _Camera : public Component {
  PX_TYPE(_Camera, Component)

  // Looks for its target again.
  virtual void ResetTarget() {}
};

}  // namespace PX
