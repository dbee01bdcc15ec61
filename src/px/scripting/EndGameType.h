#pragma once
// What "End game" does: quit, load the autosave, start the current scene afresh, or restart the game.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class EndGameType { QuitGame = 0, LoadAutosave = 1, ResetScene = 2, RestartGame = 3 };
PX_ENUM_NAMES(EndGameType, QuitGame, LoadAutosave, ResetScene, RestartGame)

}  // namespace PX
