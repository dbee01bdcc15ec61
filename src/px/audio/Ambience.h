#pragma once
// The ambience track player, on the "AmbienceEngine" object.

#include "px/core/Framework.h"

namespace PX {

class Ambience : public Component {
  PX_TYPE(Ambience, Component)
};

}  // namespace PX
