#pragma once
// The scene manager record: scene-wide settings for designers.

#include "px/core/Framework.h"

namespace PX {

class SceneManager : public Reflected {
  PX_TYPE(SceneManager, Reflected)
};

}  // namespace PX
