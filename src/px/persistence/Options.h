#pragma once
// The player's options: languages, subtitles, volumes.

#include "px/core/Framework.h"

namespace PX {

class Options : public Component {
  PX_TYPE(Options, Component)

  // Run start-up, called by the state handler: loads the active profile's options.
  virtual void OnStart() {}
};

}  // namespace PX
