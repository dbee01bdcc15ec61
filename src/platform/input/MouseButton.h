/*
 * Defines the mouse buttons; kMouseButtonCount must match the enum's three names.
 */
#pragma once

#include "platform/world/EnumInfo.h"

namespace PX::Platform {

enum class MouseButton { Left, Right, Middle };
PX_ENUM_NAMES(MouseButton, Left, Right, Middle)

inline constexpr int kMouseButtonCount = 3;

}  // namespace PX::Platform
