#pragma once
// The list a hotspot's interaction runs (use, examine, an inventory item used on it).

#include "px/scripting/ActionList.h"

namespace PX {

class Interaction : public ActionList {
  PX_TYPE(Interaction, ActionList)
};

}  // namespace PX
