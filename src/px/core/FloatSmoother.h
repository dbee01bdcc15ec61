#pragma once
// Moves a value towards a target over 2/rate seconds, for speeds, turning and cameras. Each frame it is
// given the current value, the target and the rate; a new target or rate restarts it from the current
// value. The ease is either linear or ease-out (1 - (1 - p)^2).
//
// A rate of 0 or less would never arrive: the value reaches the target at once, and BadRate() tells the
// caller so it can warn.

namespace PX {

class FloatSmoother {
 public:
  enum class Ease { EaseOut, Linear };

  explicit FloatSmoother(Ease ease = Ease::EaseOut) : ease_(ease) {}

  float Update(float current, float target, float rate, float deltaTime);
  // True when the last Update was given a rate of 0 or less.
  bool BadRate() const { return badRate_; }
  bool IsRunning() const { return running_; }
  void Stop() { running_ = false; }
  void SetEase(Ease ease) { ease_ = ease; }

 private:
  Ease ease_;
  bool running_ = false;
  bool badRate_ = false;
  float start_ = 0.f;
  float target_ = 0.f;
  float rate_ = 0.f;
  float progress_ = 0.f;
};

}  // namespace PX
