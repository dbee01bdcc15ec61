#pragma once
// The languages and translations during play.

#include "px/core/Framework.h"

namespace PX {

class RuntimeLanguages : public Component {
  PX_TYPE(RuntimeLanguages, Component)

  // Run start-up, called by the state handler when the persistent engine object is made.
  virtual void OnAwake() {}
};

}  // namespace PX
