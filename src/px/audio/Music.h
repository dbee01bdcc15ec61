#pragma once
// The music track player, on the "MusicEngine" object.

#include "px/core/Framework.h"

namespace PX {

class Music : public Component {
  PX_TYPE(Music, Component)
};

}  // namespace PX
