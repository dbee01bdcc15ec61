#pragma once
// One step of an action list. The kinds of action derive from this.

#include "px/core/Framework.h"

namespace PX {

class Action : public Reflected {
  PX_TYPE(Action, Reflected)
};

}  // namespace PX
