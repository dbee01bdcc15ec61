#pragma once
// The highlight of an item in an inventory menu: still, fading on or off, flashing once, or pulsing; and the
// requests that start each.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class HighlightState { None = 0, Normal = 1, Flash = 2, Pulse = 3, On = 4 };
PX_ENUM_NAMES(HighlightState, None, Normal, Flash, Pulse, On)

enum class HighlightType { Enable = 0, Disable = 1, PulseOnce = 2, PulseContinually = 3 };
PX_ENUM_NAMES(HighlightType, Enable, Disable, PulseOnce, PulseContinually)

}  // namespace PX
