#pragma once
// The menus during play: which show, which take input.

#include "px/core/Framework.h"

namespace PX {

class PlayerMenus : public Component {
  PX_TYPE(PlayerMenus, Component)

  // Scrolls every inventory box of every menu back to its start.
  virtual void ResetInventoryBoxes() {}
};

}  // namespace PX
