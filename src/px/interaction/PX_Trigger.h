#pragma once
// A region that runs a list when something enters, stays in or leaves it.

#include "px/core/Framework.h"

namespace PX {

class PX_Trigger : public Component {
  PX_TYPE(PX_Trigger, Component)
};

}  // namespace PX
