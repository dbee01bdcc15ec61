#pragma once
// An object that the player can drag.

#include "px/core/Framework.h"

namespace PX {

class DragBase : public Component {
  PX_TYPE(DragBase, Component)
};

}  // namespace PX
