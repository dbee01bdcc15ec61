#pragma once
// Where a list's actions come from: the list placed in the scene, or an action-list asset file.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class ActionListSource { InScene = 0, AssetFile = 1 };
PX_ENUM_NAMES(ActionListSource, InScene, AssetFile)

}  // namespace PX
