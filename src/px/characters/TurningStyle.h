#pragma once
// How an animation engine turns its character: the facing angle moves linearly, by script, or by the
// animation's root motion.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class TurningStyle { Linear = 0, Script = 1, RootMotion = 2 };
PX_ENUM_NAMES(TurningStyle, Linear, Script, RootMotion)

}  // namespace PX
