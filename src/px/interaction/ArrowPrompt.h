#pragma once
// On-screen arrows that run lists when pressed.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class ArrowPrompt : public RegistersWithStateHandler<ArrowPrompt> {
  PX_TYPE(ArrowPrompt, RegistersWithStateHandler<ArrowPrompt>)

  // Draws its arrows; called in each drawing pass.
  virtual void DrawArrows() {}
};

}  // namespace PX
