#pragma once
// What happens to the result of a recipe once it is crafted.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class OnCreateRecipe { JustMoveToInventory = 0, SelectItem = 1, RunActionList = 2 };
PX_ENUM_NAMES(OnCreateRecipe, JustMoveToInventory, SelectItem, RunActionList)

}  // namespace PX
