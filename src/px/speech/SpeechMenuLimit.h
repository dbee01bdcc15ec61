#pragma once
// The conditions that pick live lines: for subtitle menus, and for ending speech.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SpeechMenuLimit { All = 0, BlockingOnly = 1, BackgroundOnly = 2 };
PX_ENUM_NAMES(SpeechMenuLimit, All, BlockingOnly, BackgroundOnly)

enum class SpeechMenuType {
  All = 0,
  CharactersOnly = 1,
  NarrationOnly = 2,
  SpecificCharactersOnly = 3,
  AllExceptSpecificCharacters = 4
};
PX_ENUM_NAMES(SpeechMenuType, All, CharactersOnly, NarrationOnly, SpecificCharactersOnly,
              AllExceptSpecificCharacters)

enum class SpeechProximityLimit { NoLimit = 0, LimitByDistanceToPlayer = 1, LimitByDistanceToCamera = 2 };
PX_ENUM_NAMES(SpeechProximityLimit, NoLimit, LimitByDistanceToPlayer, LimitByDistanceToCamera)

}  // namespace PX
