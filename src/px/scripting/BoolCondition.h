#pragma once
// How a flag or a text is compared with the value it is checked against.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class BoolCondition { EqualTo = 0, NotEqualTo = 1 };
PX_ENUM_NAMES(BoolCondition, EqualTo, NotEqualTo)

}  // namespace PX
