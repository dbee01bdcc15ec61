#pragma once
// The highlight of an item in an inventory menu: still, fading on or off, flashing once, or pulsing
// (HighlightState, shared with the hotspots' highlights); and the requests that start each.

#include "platform/world/EnumInfo.h"
#include "px/interaction/HotspotEnums.h"

namespace PX {

enum class HighlightType { Enable = 0, Disable = 1, PulseOnce = 2, PulseContinually = 3 };
PX_ENUM_NAMES(HighlightType, Enable, Disable, PulseOnce, PulseContinually)

}  // namespace PX
