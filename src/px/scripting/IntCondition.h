#pragma once
// How a whole number (or a float) is compared with the value it is checked against.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class IntCondition { EqualTo = 0, NotEqualTo = 1, LessThan = 2, MoreThan = 3 };
PX_ENUM_NAMES(IntCondition, EqualTo, NotEqualTo, LessThan, MoreThan)

}  // namespace PX
