#pragma once
// Sorts and scales an object by its place on a sorting map.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class FollowSortingMap : public RegistersWithStateHandler<FollowSortingMap> {
  PX_TYPE(FollowSortingMap, RegistersWithStateHandler<FollowSortingMap>)

  // Finds the sorting map it follows (the scene's default unless it has its own).
  virtual void UpdateSortingMap() {}
};

}  // namespace PX
