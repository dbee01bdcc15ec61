#pragma once
// How fast a character goes along a path: walking or running.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PathSpeed { Walk = 0, Run = 1 };
PX_ENUM_NAMES(PathSpeed, Walk, Run)

}  // namespace PX
