#pragma once
// The inventory manager record: the items, recipes and categories.

#include "px/core/Framework.h"

namespace PX {

class InventoryManager : public Reflected {
  PX_TYPE(InventoryManager, Reflected)
};

}  // namespace PX
