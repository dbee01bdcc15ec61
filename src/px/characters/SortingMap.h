#pragma once
// Sorting and scaling regions of the scene's floor.

#include "px/core/Framework.h"

namespace PX {

class SortingMap : public Component {
  PX_TYPE(SortingMap, Component)
};

}  // namespace PX
