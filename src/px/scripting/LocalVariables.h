#pragma once
// The scene's own variables.

#include "px/core/Framework.h"

namespace PX {

class LocalVariables : public Component {
  PX_TYPE(LocalVariables, Component)
};

}  // namespace PX
