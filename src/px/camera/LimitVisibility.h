#pragma once
// Shows an object only through chosen cameras.

#include "px/core/Framework.h"

namespace PX {

class LimitVisibility : public Component {
  PX_TYPE(LimitVisibility, Component)
};

}  // namespace PX
