#pragma once
// A sound in the scene.

#include "px/core/Framework.h"

namespace PX {

class Sound : public Component {
  PX_TYPE(Sound, Component)
};

}  // namespace PX
