#pragma once
// On-screen arrows that run lists when pressed.

#include "px/core/Framework.h"

namespace PX {

class ArrowPrompt : public Component {
  PX_TYPE(ArrowPrompt, Component)
};

}  // namespace PX
