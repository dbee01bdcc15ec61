#pragma once
// How a designer names a scene: by its build number or by its name.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class ChooseSceneBy { Number = 0, Name = 1 };
PX_ENUM_NAMES(ChooseSceneBy, Number, Name)

}  // namespace PX
