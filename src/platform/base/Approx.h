#pragma once
// The one "approximately equal" rule. Two floats are approximately equal when they differ by at most
// the absolute tolerance (which matters near zero, where a relative test would demand exact equality) or
// by at most the relative tolerance of the larger magnitude (which matters for large values, where one
// float step is already bigger than any fixed absolute tolerance). Vectors and colours compare
// component by component with the same rule. NaN is approximately equal to nothing, not even itself;
// equal infinities are equal.

#include <algorithm>
#include <limits>

#include "platform/base/Color.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"

namespace PX::Platform {

struct ApproxTolerance {
  float absolute = 1e-6f;  // about eight float steps at 1.0, far below anything visible on screen
  float relative = 1e-5f;  // about 84 float steps of the larger value
};

constexpr bool Approximately(float a, float b, ApproxTolerance tolerance = {}) {
  if (a == b) return true;  // also covers equal infinities
  float diff = a > b ? a - b : b - a;
  // A NaN operand makes diff NaN and every comparison false; an infinite diff (an infinity against a
  // finite value, or a difference that overflows) must not pass the relative test against infinity.
  if (!(diff <= std::numeric_limits<float>::max())) return false;
  if (diff <= tolerance.absolute) return true;
  float largest = std::max(a < 0 ? -a : a, b < 0 ? -b : b);
  return diff <= tolerance.relative * largest;
}

constexpr bool Approximately(Vector2 a, Vector2 b, ApproxTolerance tolerance = {}) {
  return Approximately(a.x, b.x, tolerance) && Approximately(a.y, b.y, tolerance);
}

constexpr bool Approximately(Vector3 a, Vector3 b, ApproxTolerance tolerance = {}) {
  return Approximately(a.x, b.x, tolerance) && Approximately(a.y, b.y, tolerance) &&
         Approximately(a.z, b.z, tolerance);
}

constexpr bool Approximately(const Color& a, const Color& b, ApproxTolerance tolerance = {}) {
  return Approximately(a.r, b.r, tolerance) && Approximately(a.g, b.g, tolerance) &&
         Approximately(a.b, b.b, tolerance) && Approximately(a.a, b.a, tolerance);
}

}  // namespace PX::Platform
