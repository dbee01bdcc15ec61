#pragma once
// Finds paths on the scene's walkable areas.

#include "px/core/Framework.h"

namespace PX {

class NavigationManager : public Component {
  PX_TYPE(NavigationManager, Component)

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}
};

}  // namespace PX
