#pragma once
// Where a variable lives: the game's global set, the scene's own set, or a Variables component on an object.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class VariableLocation { Global = 0, Local = 1, Component = 2 };
PX_ENUM_NAMES(VariableLocation, Global, Local, Component)

}  // namespace PX
