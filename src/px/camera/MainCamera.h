#pragma once
// The camera the scene is seen through; blends between game cameras.

#include "px/core/Framework.h"

namespace PX {

class MainCamera : public Component {
  PX_TYPE(MainCamera, Component)

  // Scene start-up: `justStarted` is true when called by the scene's start-up driver.
  virtual void OnAwake(bool justStarted) { (void)justStarted; }
  virtual void OnStart() {}
};

}  // namespace PX
