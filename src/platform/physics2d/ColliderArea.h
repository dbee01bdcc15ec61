#pragma once
// A collider's area in world coordinates, as the exact area tests read it: nothing, a disc, or paths
// (path 0 the outline, the others holes; the area is inside path 0 and outside every other path). Only
// paths that passed the collider's checks are here, so paths[0] is always a real outline.

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics2d/Bounds2D.h"

namespace PX::Platform {

struct ColliderArea {
  enum class Kind { Empty, Disc, Paths };

  Kind kind = Kind::Empty;
  Vector2 centre;                           // Disc
  float radius = 0.f;                       // Disc
  std::vector<std::vector<Vector2>> paths;  // Paths

  bool IsEmpty() const { return kind == Kind::Empty; }
  // The box around the area; a zero box at `fallback` when empty.
  Bounds2D Bounds(Vector2 fallback) const;
};

}  // namespace PX::Platform
