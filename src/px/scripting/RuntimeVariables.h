#pragma once
// The global variables as they stand during play.

#include "px/core/Framework.h"

namespace PX {

class RuntimeVariables : public Component {
  PX_TYPE(RuntimeVariables, Component)
};

}  // namespace PX
