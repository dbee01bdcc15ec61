#pragma once
// Shows the cursor and what a click would do.

#include "px/core/Framework.h"

namespace PX {

class PlayerCursor : public Component {
  PX_TYPE(PlayerCursor, Component)
};

}  // namespace PX
