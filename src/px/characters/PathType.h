#pragma once
// How a character goes on from a path's node: round again, back and forth, to the end, at random, or back
// to the start.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PX_PathType { Loop = 0, PingPong = 1, ForwardOnly = 2, IsRandom = 3, ReverseOnly = 4 };
PX_ENUM_NAMES(PX_PathType, Loop, PingPong, ForwardOnly, IsRandom, ReverseOnly)
using PathType = PX_PathType;

}  // namespace PX
