#pragma once
// The variables manager record: the global variables and their presets.

#include "px/core/Framework.h"

namespace PX {

class VariablesManager : public Reflected {
  PX_TYPE(VariablesManager, Reflected)
};

}  // namespace PX
