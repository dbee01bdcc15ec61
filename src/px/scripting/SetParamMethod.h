#pragma once
// Where a "Set parameter" action takes the new value from.

#include "platform/world/EnumInfo.h"

namespace PX {

enum class SetParamMethod {
  EnteredHere = 0,               // typed by the designer (with an upper bound for random ranges)
  CopiedFromGlobalVariable = 1,  // the value of a global variable
  Random = 2,                    // a random number between the entered bounds
  CopiedFromParameter = 3,       // another parameter of the same list
  CopiedFromAnimator = 4,        // a parameter of an animation controller
};
PX_ENUM_NAMES(SetParamMethod, EnteredHere, CopiedFromGlobalVariable, Random, CopiedFromParameter,
              CopiedFromAnimator)

}  // namespace PX
