#pragma once
// Where "Set variable" takes a text's new value from: the action's own text, or a menu's input box.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SetVarMethodString { EnteredHere = 0, SetAsMenuElementText = 1 };
PX_ENUM_NAMES(SetVarMethodString, EnteredHere, SetAsMenuElementText)

}  // namespace PX
