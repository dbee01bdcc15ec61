#pragma once
// Where "Set variable" takes a flag's or a number's new value from: the action's own field, or a named
// parameter of an animator.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SetVarMethodIntBool { EnteredHere = 0, SetAsAnimationParameter = 1 };
PX_ENUM_NAMES(SetVarMethodIntBool, EnteredHere, SetAsAnimationParameter)

}  // namespace PX
