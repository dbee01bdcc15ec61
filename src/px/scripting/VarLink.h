#pragma once
// Where a global variable's value is mirrored outside the variables themselves.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class VarLink {
  None = 0,
  PlaymakerVariable = 1,  // another vendor's visual-scripting store, which this game does not contain
  OptionsData = 2,        // the player's options profile
  CustomScript = 3,       // game code, answering the upload and download events
};
PX_ENUM_NAMES(VarLink, None, PlaymakerVariable, OptionsData, CustomScript)

}  // namespace PX
