#pragma once
// What a character is doing: standing, playing a scripted animation, moving, or slowing to a stop.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class CharState { Idle = 0, Custom = 1, Move = 2, Decelerate = 3 };
PX_ENUM_NAMES(CharState, Idle, Custom, Move, Decelerate)

}  // namespace PX
