#pragma once
// What "Check platform" asks about: a kind of device (Desktop, Mobile: a phone or tablet) or one
// operating system.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PlatformType { Desktop = 0, Mobile = 1, Windows = 2, MacOS = 3, Linux = 4, Android = 5, IOS = 6 };
PX_ENUM_NAMES(PlatformType, Desktop, Mobile, Windows, MacOS, Linux, Android, IOS)

}  // namespace PX
