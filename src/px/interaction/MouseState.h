#pragma once
// What the pointer did this frame, as player input reads it. The click states last one frame; HeldDown
// lasts while the button or finger is down.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class MouseState {
  Normal = 0,
  SingleClick = 1,
  RightClick = 2,
  DoubleClick = 3,
  HeldDown = 4,
  LetGo = 5
};
PX_ENUM_NAMES(MouseState, Normal, SingleClick, RightClick, DoubleClick, HeldDown, LetGo)

}  // namespace PX
