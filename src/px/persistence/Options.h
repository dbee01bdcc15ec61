#pragma once
// The player's options: languages, subtitles, volumes.

#include "px/core/Framework.h"

namespace PX {

class Options : public Component {
  PX_TYPE(Options, Component)

  // The language text is shown in; 0 (the designers' own) until the options profile is kept.
  static int GetLanguage() { return 0; }
  // Run start-up, called by the state handler: loads the active profile's options.
  virtual void OnStart() {}
};

}  // namespace PX
