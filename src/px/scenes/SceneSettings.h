#pragma once
// The scene's own settings: its start list and how its lists are kept.

#include "px/core/Framework.h"

namespace PX {

class SceneSettings : public Component {
  PX_TYPE(SceneSettings, Component)

  // Scene start-up, called by the scene's start-up driver.
  virtual void OnAwake() {}
  // Called when the scene's objects start.
  virtual void OnStart() {}
};

}  // namespace PX
