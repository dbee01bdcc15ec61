#pragma once
// A walkable area of the scene.

#include "px/core/Framework.h"

namespace PX {

class NavMeshBase : public Component {
  PX_TYPE(NavMeshBase, Component)
};

}  // namespace PX
