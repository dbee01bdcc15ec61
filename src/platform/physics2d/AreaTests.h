#pragma once
// The exact area tests: is a point, or does a disc of radius r reach, inside one collider's area? The
// area is inside path 0 and outside every other path (each path read with the even-odd rule, so a path
// that crosses itself encloses what a ray crosses an odd number of times). Touching counts: a point on an
// outline or on a hole's edge is inside, and a disc that only grazes the area overlaps it. The tests run on
// the raw paths in double precision, with no skin around polygons, so the world queries (which use them
// after the broad phase) and anything testing lines against the same paths agree at every edge.

#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics2d/ColliderArea.h"

namespace PX::Platform {

class Collider2D;

// How far from an edge a point still touches it, in world units: float rounding of transformed points,
// the same grid the polygon builder snaps to.
inline constexpr double kAreaTouchTolerance = 1e-6;

// On raw world paths (path 0 the outline, the rest holes). Fewer than one path: nothing is inside.
bool PathsContainPoint(const std::vector<std::vector<Vector2>>& paths, Vector2 point);
bool PathsOverlapDisc(const std::vector<std::vector<Vector2>>& paths, Vector2 centre, float radius);

bool AreaContainsPoint(const ColliderArea& area, Vector2 point);
bool AreaOverlapsDisc(const ColliderArea& area, Vector2 centre, float radius);

// Whether two areas share a point (touching counts).
bool AreasOverlap(const ColliderArea& a, const ColliderArea& b);

// Where the ray from `origin` along the unit vector `direction` first reaches the area within `distance`:
// the distance along it and the normal there (facing the start). A ray that starts in the area meets it at
// distance 0 with the normal against the ray. False when it misses.
bool AreaRaycast(const ColliderArea& area, Vector2 origin, Vector2 direction, float distance,
                 float& hitDistance, Vector2& normal);

// Against a collider's current world area (its object's transform and offset applied). Whether the
// collider is enabled does not matter here; the world queries skip disabled ones.
bool AreaContainsPoint(const Collider2D& collider, Vector2 point);
bool AreaOverlapsDisc(const Collider2D& collider, Vector2 centre, float radius);

}  // namespace PX::Platform
