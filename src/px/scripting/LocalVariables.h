#pragma once
// The scene's own variables.

#include "px/core/Framework.h"

namespace PX {

class LocalVariables : public Component {
  PX_TYPE(LocalVariables, Component)

  // Run start-up, called by the state handler: the scene's variables take their starting values.
  virtual void OnStart() {}
};

}  // namespace PX
