#pragma once
// The menu manager record: the menus and their elements.

#include "px/core/Framework.h"

namespace PX {

class MenuManager : public Reflected {
  PX_TYPE(MenuManager, Reflected)
};

}  // namespace PX
