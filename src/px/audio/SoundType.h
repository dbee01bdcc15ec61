#pragma once
// Which volume option a sound follows.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SoundType { SFX = 0, Music = 1, Other = 2, Speech = 3 };
PX_ENUM_NAMES(SoundType, SFX, Music, Other, Speech)

}  // namespace PX
