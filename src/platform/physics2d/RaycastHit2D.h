#pragma once
// Where a ray met a collider: the entry point, the surface normal there (facing the ray's start) and the
// distance along the ray.

#include "platform/base/Vector2.h"

namespace PX::Platform {

class Collider2D;

struct RaycastHit2D {
  Collider2D* collider = nullptr;
  Vector2 point;
  Vector2 normal;
  float distance = 0.f;
};

}  // namespace PX::Platform
