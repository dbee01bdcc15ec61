#pragma once
// The camera that draws a scene's background image.

#include "px/core/Framework.h"

namespace PX {

class BackgroundCamera : public Component {
  PX_TYPE(BackgroundCamera, Component)
};

}  // namespace PX
