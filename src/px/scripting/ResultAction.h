#pragma once
// What follows an action: the next one, the end of the list, a numbered action of the same list, or another
// list.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class ResultAction { Continue = 0, Stop = 1, Skip = 2, RunCutscene = 3 };
PX_ENUM_NAMES(ResultAction, Continue, Stop, Skip, RunCutscene)

}  // namespace PX
