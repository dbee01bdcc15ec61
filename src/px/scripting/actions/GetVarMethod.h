#pragma once
// What "Check variable" compares a variable with: a value typed on the action, or another variable.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class GetVarMethod { EnteredValue = 0, GlobalVariable = 1, LocalVariable = 2, ComponentVariable = 3 };
PX_ENUM_NAMES(GetVarMethod, EnteredValue, GlobalVariable, LocalVariable, ComponentVariable)

}  // namespace PX
