#pragma once
// Whether a running list holds gameplay still (the game state becomes Cutscene) or runs beside it.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class ActionListType { PauseGameplay = 0, RunInBackground = 1 };
PX_ENUM_NAMES(ActionListType, PauseGameplay, RunInBackground)

}  // namespace PX
