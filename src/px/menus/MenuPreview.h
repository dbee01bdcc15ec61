#pragma once
// Shows menus while designing.

#include "px/core/Framework.h"

namespace PX {

class MenuPreview : public Component {
  PX_TYPE(MenuPreview, Component)
};

}  // namespace PX
