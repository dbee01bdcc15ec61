#pragma once
// A scene's background picture.

#include "px/core/Framework.h"

namespace PX {

class BackgroundImage : public Component {
  PX_TYPE(BackgroundImage, Component)
};

}  // namespace PX
