#pragma once
// At which level a comment action writes its text to the log (No: not at all).

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PXLogType { No = 0, AsInfo = 1, AsWarning = 2, AsError = 3 };
PX_ENUM_NAMES(PXLogType, No, AsInfo, AsWarning, AsError)

}  // namespace PX
