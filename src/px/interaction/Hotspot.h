#pragma once
// A place in the scene that can be examined, used or given items.

#include "px/core/Framework.h"

namespace PX {

class Hotspot : public Component {
  PX_TYPE(Hotspot, Component)
};

}  // namespace PX
