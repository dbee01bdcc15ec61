#pragma once
// A scene's background picture.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class BackgroundImage : public RegistersWithStateHandler<BackgroundImage> {
  PX_TYPE(BackgroundImage, RegistersWithStateHandler<BackgroundImage>)
};

}  // namespace PX
