#pragma once
// Whether a "Pause or resume" action pauses its target list or resumes it.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class PauseResume { Pause = 0, Resume = 1 };
PX_ENUM_NAMES(PauseResume, Pause, Resume)

}  // namespace PX
