#pragma once
// What "Inventory: Add or remove" does with an item: adds it, removes it, or puts it in place of another.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class InvAction { Add = 0, Remove = 1, Replace = 2 };
PX_ENUM_NAMES(InvAction, Add, Remove, Replace)

}  // namespace PX
