#pragma once
// A walkable area of the scene: an object with a 2D collider.

#include <vector>

#include "px/core/RegistersWithStateHandler.h"

namespace PX {

class NavMeshBase : public RegistersWithStateHandler<NavMeshBase> {
  PX_TYPE(NavMeshBase, RegistersWithStateHandler<NavMeshBase>)

  bool disableRenderer = true;
  bool ignoreCollisions = true;

  // Applies its collision rules against the given colliders (null: against none).
  virtual void IgnoreNavMeshCollisions(const std::vector<Component*>* /*colliders*/) {}

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, disableRenderer, ignoreCollisions);
  }
};

}  // namespace PX
