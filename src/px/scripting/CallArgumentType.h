#pragma once
// The one value a call by name may carry ("Send message", "Call event"): none, or a number, a text or a
// scene object, as the called method takes it.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class CallArgumentType { None = 0, Integer = 1, Float = 2, String = 3, Object = 4 };
PX_ENUM_NAMES(CallArgumentType, None, Integer, Float, String, Object)

}  // namespace PX
