#pragma once
// The scene's hook into the menu system.

#include "px/core/Framework.h"

namespace PX {

class MenuSystem : public Component {
  PX_TYPE(MenuSystem, Component)
};

}  // namespace PX
