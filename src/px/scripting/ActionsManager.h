#pragma once
// The actions manager record: the catalogue of action kinds and their defaults.

#include "px/core/Framework.h"

namespace PX {

class ActionsManager : public Reflected {
  PX_TYPE(ActionsManager, Reflected)
};

}  // namespace PX
