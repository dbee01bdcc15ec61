#pragma once
// Sorting and scaling regions of the scene's floor.

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class SortingMap : public RegistersWithStateHandler<SortingMap> {
  PX_TYPE(SortingMap, RegistersWithStateHandler<SortingMap>)

  // Keeps followers that stand at the same place apart in sorting order; called after all frame updates.
  virtual void UpdateSimilarFollowers() {}
};

}  // namespace PX
