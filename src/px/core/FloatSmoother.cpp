/*
 * Interpolates from a start value remembered at each restart; during a run, the passed current
 * value only decides early arrival.
 */
#include "px/core/FloatSmoother.h"

#include "platform/base/Approx.h"

namespace PX {

float FloatSmoother::Update(float current, float target, float rate, float deltaTime) {
  // The negated test also catches a NaN rate.
  badRate_ = !(rate > 0.f);
  if (Platform::Approximately(current, target)) {
    running_ = false;
    return current;
  }
  if (badRate_) {
    running_ = false;
    return target;
  }
  if (!running_ || !Platform::Approximately(target, target_) || !Platform::Approximately(rate, rate_)) {
    running_ = true;
    start_ = current;
    target_ = target;
    rate_ = rate;
    progress_ = 0.f;
  }
  // At rate 4, a frame of 0.1 s adds 0.2, so five frames arrive.
  progress_ += deltaTime * rate * 0.5f;
  if (progress_ >= 1.f) {
    running_ = false;
    return target;
  }
  const float e = ease_ == Ease::Linear ? progress_ : 1.f - (1.f - progress_) * (1.f - progress_);
  return start_ + (target - start_) * e;
}

}  // namespace PX
