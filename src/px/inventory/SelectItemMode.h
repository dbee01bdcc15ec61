#pragma once
// What the item in hand is for: to be used on something, or given to someone.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SelectItemMode { Use = 0, Give = 1 };
PX_ENUM_NAMES(SelectItemMode, Use, Give)

}  // namespace PX
