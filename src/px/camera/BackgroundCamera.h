#pragma once
// The camera that draws a scene's background image.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class BackgroundCamera : public RegistersWithStateHandler<BackgroundCamera> {
  PX_TYPE(BackgroundCamera, RegistersWithStateHandler<BackgroundCamera>)

  // Matches its screen rectangle to the main camera's playable area.
  virtual void UpdateRect() {}
};

}  // namespace PX
