#pragma once
// Whether a character's left-facing frames are drawn as mirrored right-facing ones, or the other way.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PX_2DFrameFlipping { None = 0, LeftMirrorsRight = 1, RightMirrorsLeft = 2 };
PX_ENUM_NAMES(PX_2DFrameFlipping, None, LeftMirrorsRight, RightMirrorsLeft)

}  // namespace PX
