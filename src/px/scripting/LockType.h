#pragma once
// What an action does to a switchable system: turns it on, turns it off, or leaves it as it is.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class LockType { Enabled = 0, Disabled = 1, NoChange = 2 };
PX_ENUM_NAMES(LockType, Enabled, Disabled, NoChange)

}  // namespace PX
