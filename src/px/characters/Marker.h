#pragma once
// A point in the scene with a facing: characters are sent to markers, teleported onto them and turned to
// face their direction.

#include "px/core/Framework.h"

namespace PX {

class Marker : public Component {
  PX_TYPE(Marker, Component)
};

}  // namespace PX
