#pragma once
// A curve through keys, each with a time, a value and the slopes into and out of it; between two keys
// the curve is the cubic Hermite spline their values and slopes make. Before the first key it holds the
// first value, after the last the last value.

#include <vector>

namespace PX::Platform {

struct CurveKey {
  float time = 0.f;
  float value = 0.f;
  float inTangent = 0.f;
  float outTangent = 0.f;
};

class AnimationCurve {
 public:
  AnimationCurve() = default;
  // Keys in any order; they are kept sorted by time.
  explicit AnimationCurve(std::vector<CurveKey> keys);

  const std::vector<CurveKey>& Keys() const { return keys_; }
  bool Empty() const { return keys_.empty(); }
  float Evaluate(float time) const;
  // The time of the last key (0 with none).
  float EndTime() const { return keys_.empty() ? 0.f : keys_.back().time; }

 private:
  std::vector<CurveKey> keys_;
};

}  // namespace PX::Platform
