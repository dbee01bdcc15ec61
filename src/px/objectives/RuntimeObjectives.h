#pragma once
// The objectives and their states during play.

#include "px/core/Framework.h"

namespace PX {

class RuntimeObjectives : public Component {
  PX_TYPE(RuntimeObjectives, Component)

  // Clears the objectives that belong to one player.
  virtual void ClearUniqueToPlayer() {}
};

}  // namespace PX
