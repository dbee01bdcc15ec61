#pragma once
// The player's options: languages, subtitles, volumes.

#include "px/core/Framework.h"

namespace PX {

class Options : public Component {
  PX_TYPE(Options, Component)
};

}  // namespace PX
