#pragma once
// What a variable holds. The numbers are part of the save texts and the designers' data.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class VariableType { Boolean = 0, Integer = 1, String = 2, Float = 3, PopUp = 4, Vector3 = 5 };
PX_ENUM_NAMES(VariableType, Boolean, Integer, String, Float, PopUp, Vector3)

}  // namespace PX
