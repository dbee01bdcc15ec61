#pragma once
// A designer's yes or no, written by name in the data.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class BoolValue { False = 0, True = 1 };
PX_ENUM_NAMES(BoolValue, False, True)

}  // namespace PX
