/*
 * Declares the game's four states and lists their names for PX_ENUM_NAMES.
 */
#pragma once
#include "platform/world/EnumInfo.h"

namespace PX {

enum class GameState { Normal = 0, Cutscene = 1, DialogOptions = 2, Paused = 3 };
PX_ENUM_NAMES(GameState, Normal, Cutscene, DialogOptions, Paused)

}  // namespace PX
