#pragma once
// The direction a scrolling menu element moves its slots.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PX_ShiftInventory { ShiftPrevious = 0, ShiftNext = 1 };
PX_ENUM_NAMES(PX_ShiftInventory, ShiftPrevious, ShiftNext)

}  // namespace PX
