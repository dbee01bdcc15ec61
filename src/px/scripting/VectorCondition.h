#pragma once
// How a vector is compared: equal to the other, or longer than it.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class VectorCondition { EqualTo = 0, MagnitudeGreaterThan = 1 };
PX_ENUM_NAMES(VectorCondition, EqualTo, MagnitudeGreaterThan)

}  // namespace PX
