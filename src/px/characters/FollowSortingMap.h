#pragma once
// Sorts and scales an object by its place on a sorting map.

#include "px/core/Framework.h"

namespace PX {

class FollowSortingMap : public Component {
  PX_TYPE(FollowSortingMap, Component)
};

}  // namespace PX
