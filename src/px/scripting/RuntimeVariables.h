#pragma once
// The global variables as they stand during play.

#include "px/core/Framework.h"

namespace PX {

class RuntimeVariables : public Component {
  PX_TYPE(RuntimeVariables, Component)

  // Run start-up, called by the state handler: the global variables take their starting values.
  virtual void OnStart() {}
};

}  // namespace PX
