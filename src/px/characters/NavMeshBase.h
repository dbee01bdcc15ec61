#pragma once
// A walkable area of the scene.

#include <vector>

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class NavMeshBase : public RegistersWithStateHandler<NavMeshBase> {
  PX_TYPE(NavMeshBase, RegistersWithStateHandler<NavMeshBase>)

  // Applies its collision rules against the given colliders (null: against none).
  virtual void IgnoreNavMeshCollisions(const std::vector<Component*>* /*colliders*/) {}
};

}  // namespace PX
