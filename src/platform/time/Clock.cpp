/*
 * Turns each frame's duration into integer tick counts and scaled game time. Measured seconds
 * become whole ticks plus a carry, then go through the same Advance as headless ticks. Advance
 * also fills the fixed-step accumulator, which the caller drains one step at a time afterwards.
 */
#include "platform/time/Clock.h"

#include <charconv>
#include <cmath>
#include <string>

#include "platform/base/Log.h"

namespace PX::Platform {

namespace {
// A measured frame of 1/60 s is 4.9999999 or 5.0000001 ticks in doubles; without this slack the carry
// would hand out 4, 5, 5, ... instead of a steady 5.
constexpr double kTickSlack = 1e-6;

// Shortest round-trip text, independent of the locale.
std::string NumberText(double value) {
  // The shortest form of a double needs at most 24 characters, so this cannot run out of room;
  // to_chars adds no terminator.
  char buffer[32];
  const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
  return std::string(buffer, result.ptr);
}
}  // namespace

Ticks SecondsToTicks(double seconds) {
  if (std::isnan(seconds)) return 0;
  const double ticks = std::round(seconds * static_cast<double>(kTicksPerSecond));
  // Clamping comes before the cast because converting an out-of-range double, infinities included,
  // to an integer is undefined.
  if (ticks >= static_cast<double>(kMaxTicks)) return kMaxTicks;
  if (ticks <= -static_cast<double>(kMaxTicks)) return -kMaxTicks;
  return static_cast<Ticks>(ticks);
}

Clock::Clock() = default;
Clock::~Clock() = default;

void Clock::Advance(Ticks ticks) {
  if (ticks < 0) {
    Log::Warning("Clock: a frame cannot go back in time (" + std::to_string(ticks) + " ticks); using 0");
    ticks = 0;
  }
  frameTicks_ = ticks;
  unscaledTicks_ += ticks;
  deltaSubTicks_ = ticks * scalePerTick_;
  gameSubTicks_ += deltaSubTicks_;
  fixedAccumulator_ += deltaSubTicks_;
  ++frameCount_;
  if (realTime_) realTimeThisFrame_ = realTime_->NowSeconds() - realTimeStart_;
}

void Clock::AdvanceSeconds(double seconds) {
  if (!(seconds >= 0.0) || std::isinf(seconds)) {
    Log::Warning("Clock: frame duration " + NumberText(seconds) + " s is not a time; using 0");
    seconds = 0.0;
  }
  const double exact = seconds * static_cast<double>(kTicksPerSecond) + secondsCarry_;
  const double whole = std::floor(exact + kTickSlack);
  // Can be slightly negative: 4.9999999 ticks gives 5 and carries -0.0000001, which the next frame
  // pays back.
  secondsCarry_ = exact - whole;
  Advance(static_cast<Ticks>(whole));
}

void Clock::SetTimeScale(float scale) {
  // Negated so that NaN, which fails every comparison, lands here too.
  if (!(scale >= 0.0f)) {
    Log::Warning("Clock: time scale " + NumberText(scale) + " is below 0; using 0");
    scale = 0.0f;
  } else if (scale > kMaxTimeScale) {
    Log::Warning("Clock: time scale " + NumberText(scale) + " is above the maximum; using " +
                 NumberText(kMaxTimeScale));
    scale = kMaxTimeScale;
  }
  timeScale_ = scale;
  scalePerTick_ = std::llround(static_cast<double>(scale) * static_cast<double>(kSubTicksPerTick));
}

bool Clock::ConsumeFixedStep() {
  constexpr SubTicks kStep = kFixedStepTicks * kSubTicksPerTick;
  // At scale 1, 5-tick frames leave 5, 4, 3, 2, 1, 0 ticks over: five steps in six frames.
  if (fixedAccumulator_ < kStep) return false;
  fixedAccumulator_ -= kStep;
  ++fixedSteps_;
  return true;
}

double Clock::RealtimeSinceStartup() const {
  return realTime_ ? realTimeThisFrame_ : UnscaledTime();
}

void Clock::SetRealTimeSource(std::unique_ptr<RealTimeSource> source) {
  realTime_ = std::move(source);
  realTimeStart_ = realTime_ ? realTime_->NowSeconds() : 0.0;
  // Stays 0 until the next Advance samples the source.
  realTimeThisFrame_ = 0.0;
}

}  // namespace PX::Platform
