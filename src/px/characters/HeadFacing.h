#pragma once
// Who asked a character to turn its head: nobody, the hotspot the player has selected, or a script. A
// script's head turn is not replaced or cleared by a hotspot's.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class HeadFacing { None = 0, Hotspot = 1, Manual = 2 };
PX_ENUM_NAMES(HeadFacing, None, Hotspot, Manual)

}  // namespace PX
