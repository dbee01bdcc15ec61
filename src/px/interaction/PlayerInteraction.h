#pragma once
// Chooses the hotspot under the cursor and runs its interactions.

#include "px/core/Framework.h"

namespace PX {

class PlayerInteraction : public Component {
  PX_TYPE(PlayerInteraction, Component)
};

}  // namespace PX
