#pragma once
// Makes an object glow when its hotspot is selected.

#include "px/core/Framework.h"

namespace PX {

class Highlight : public Component {
  PX_TYPE(Highlight, Component)
};

}  // namespace PX
