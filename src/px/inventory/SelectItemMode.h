#pragma once
// What the item in hand is for: to be used on something, or given to someone (SelectItemMode: Use, Give).
// Hotspot buttons name the mode too, so it lives with the hotspots' enums.

#include "px/interaction/HotspotEnums.h"
