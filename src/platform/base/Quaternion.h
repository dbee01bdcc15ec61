#pragma once
#include "platform/base/Vector3.h"

namespace PX::Platform {

// A rotation. Euler angles are in degrees, applied z, then x, then y (the usual order of scene editors).
struct Quaternion {
  float x = 0.f;
  float y = 0.f;
  float z = 0.f;
  float w = 1.f;

  static constexpr Quaternion Identity() { return {0.f, 0.f, 0.f, 1.f}; }
  static Quaternion Euler(Vector3 degrees);
  static Quaternion Euler(float x, float y, float z) { return Euler(Vector3{x, y, z}); }
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  Vector3 EulerAngles() const;  // each in [0, 360)

  Quaternion operator*(const Quaternion& o) const;
  Vector3 operator*(Vector3 v) const;  // rotates v
  Quaternion Inverse() const { return {-x, -y, -z, w}; }
  Quaternion Normalized() const;
  static float Dot(const Quaternion& a, const Quaternion& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w;
  }
  static Quaternion Slerp(const Quaternion& a, const Quaternion& b, float t);
  bool operator==(const Quaternion&) const = default;
};

}  // namespace PX::Platform
