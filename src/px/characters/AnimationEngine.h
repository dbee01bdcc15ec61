#pragma once
// Which animation engine drives a character's sprites; the engine's class is "AnimEngine_" + the name.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class AnimationEngine {
  Legacy = 0,
  ToolkitSprites = 1,
  SpritesEngine = 2,
  EngineAnimator = 3,
  SpritesEngineComplex = 4,
  Custom = 5
};
PX_ENUM_NAMES(AnimationEngine, Legacy, ToolkitSprites, SpritesEngine, EngineAnimator, SpritesEngineComplex,
              Custom)

}  // namespace PX
