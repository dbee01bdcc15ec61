#pragma once
// How a new number is applied to a variable.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SetVarMethod { SetValue = 0, IncreaseByValue = 1, SetAsRandom = 2, Formula = 3 };
PX_ENUM_NAMES(SetVarMethod, SetValue, IncreaseByValue, SetAsRandom, Formula)

}  // namespace PX
