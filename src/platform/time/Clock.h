#pragma once
// The engine's clock. Time is counted in integer ticks of 1/300 s: a 60 Hz frame is 5 ticks and the
// 0.02 s physics step is 6, so headless runs and replays add up exactly, with no float drift.
//
// Scaled game time is kept in fixed-point sub-ticks (2^24 to a tick). The time scale is turned into a
// whole number of sub-ticks per tick when it is set, so every later frame adds the same integer and game
// time never drifts or depends on the order of float operations. Scales that are multiples of 2^-24
// (0.5, 0.25, 1.5, ...) are exact; any other float is off by less than 2^-25 of a tick per tick.

#include <cstdint>
#include <memory>

#include "platform/time/RealTimeSource.h"

namespace PX::Platform {

using Ticks = std::int64_t;
// Scaled game time, in 1/2^24 of a tick.
using SubTicks = std::int64_t;

inline constexpr Ticks kTicksPerSecond = 300;
inline constexpr Ticks kFixedStepTicks = 6;
inline constexpr int kSubTickBits = 24;
inline constexpr SubTicks kSubTicksPerTick = SubTicks{1} << kSubTickBits;
// Upper bound on the time scale: a frame's scaled sub-tick sum must stay far from overflowing 64 bits.
inline constexpr float kMaxTimeScale = 100.0f;
// Longest span SecondsToTicks returns (about 29 years), so start + wait never overflows.
inline constexpr Ticks kMaxTicks = Ticks{1} << 38;

// Nearest tick, halves away from zero; NaN is 0, and the result is clamped to +-kMaxTicks.
Ticks SecondsToTicks(double seconds);
constexpr double TicksToSeconds(Ticks ticks) {
  return static_cast<double>(ticks) / kTicksPerSecond;
}
constexpr double SubTicksToSeconds(SubTicks subTicks) {
  return static_cast<double>(subTicks) / static_cast<double>(kSubTicksPerTick * kTicksPerSecond);
}

class Clock {
 public:
  Clock();
  ~Clock();
  Clock(const Clock&) = delete;
  Clock& operator=(const Clock&) = delete;

  // Starts the next frame, `ticks` unscaled ticks after the previous one (headless fixed steps).
  void Advance(Ticks ticks);
  // Starts the next frame after a measured duration (window mode). The fraction of a tick left over is
  // carried into the next frame, so no time is lost over a run.
  void AdvanceSeconds(double seconds);

  // Clamped to [0, kMaxTimeScale]; NaN becomes 0. Takes effect from the next Advance.
  void SetTimeScale(float scale);
  float TimeScale() const { return timeScale_; }

  // True (and takes one step off the accumulator) while the accumulated scaled game time holds a whole
  // 6-tick fixed step. The engine loops on it after each Advance.
  bool ConsumeFixedStep();
  static constexpr double FixedDeltaTime() { return TicksToSeconds(kFixedStepTicks); }
  std::int64_t FixedStepCount() const { return fixedSteps_; }
  double FixedTime() const { return TicksToSeconds(fixedSteps_ * kFixedStepTicks); }

  // Seconds, for gameplay code.
  double DeltaTime() const { return SubTicksToSeconds(deltaSubTicks_); }
  double UnscaledDeltaTime() const { return TicksToSeconds(frameTicks_); }
  double Time() const { return SubTicksToSeconds(gameSubTicks_); }
  double UnscaledTime() const { return TicksToSeconds(unscaledTicks_); }
  // Wall time since the source was set, read once as each frame starts (so a replay can give it back);
  // without a source, the unscaled time of this frame.
  double RealtimeSinceStartup() const;
  // Frames started so far (Advance calls); 0 before the first.
  std::int64_t FrameCount() const { return frameCount_; }

  // Exact counts, for the scheduler and for replays.
  Ticks FrameTicks() const { return frameTicks_; }
  Ticks UnscaledTicks() const { return unscaledTicks_; }
  Ticks GameTicks() const { return gameSubTicks_ >> kSubTickBits; }
  SubTicks GameSubTicks() const { return gameSubTicks_; }
  SubTicks DeltaSubTicks() const { return deltaSubTicks_; }

  // Null (the default) keeps real time on the deterministic frame time.
  void SetRealTimeSource(std::unique_ptr<RealTimeSource> source);

 private:
  Ticks frameTicks_ = 0;
  Ticks unscaledTicks_ = 0;
  SubTicks deltaSubTicks_ = 0;
  SubTicks gameSubTicks_ = 0;
  SubTicks fixedAccumulator_ = 0;
  SubTicks scalePerTick_ = kSubTicksPerTick;
  std::int64_t frameCount_ = 0;
  std::int64_t fixedSteps_ = 0;
  double secondsCarry_ = 0.0;  // fraction of a tick not yet given to a frame, in ticks
  float timeScale_ = 1.0f;
  std::unique_ptr<RealTimeSource> realTime_;
  double realTimeStart_ = 0.0;
  double realTimeThisFrame_ = 0.0;
};

}  // namespace PX::Platform
