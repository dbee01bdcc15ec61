/*
 * Checks the clock's arithmetic: seconds to ticks at 300 a second, frame and total counts, time
 * scale, fixed steps of 6 ticks, and real time. The tests advance a Clock by hand, many of them
 * over a long run of frames, so that a small error made per frame shows in the total. Bad frame
 * durations and time scales are checked for the value kept and for the warning logged, which needs
 * the LogCapture to exist before the call.
 */
#include "platform/time/Clock.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>

#include "platform/base/Log.h"

namespace PX::Platform {
namespace {

TEST(Clock, SecondsRoundToTheNearestTick) {
  struct Case {
    double seconds;
    Ticks ticks;
  };
  // Rounding works alike below zero: -0.0049 s is -1.47 ticks and gives -1. Values too large for
  // the tick range stop at its ends, and NaN gives 0.
  const Case cases[] = {
      {0.0, 0},          {0.0016, 0},  // 0.48 ticks
      {0.0017, 1},                     // 0.51 ticks
      {0.0049, 1},                     // 1.47 ticks
      {0.0051, 2},                     // 1.53 ticks
      {1.0 / 60, 5},     {0.02, 6},         {1.0, 300},          {-0.0049, -1},
      {std::nan(""), 0}, {1e30, kMaxTicks}, {-1e30, -kMaxTicks},
  };
  for (const Case& c : cases) EXPECT_EQ(SecondsToTicks(c.seconds), c.ticks) << c.seconds << " s";
  EXPECT_DOUBLE_EQ(TicksToSeconds(6), 0.02);
  EXPECT_DOUBLE_EQ(TicksToSeconds(300), 1.0);
}

TEST(Clock, AdvanceStartsAFrameOfWholeTicks) {
  Clock clock;
  EXPECT_EQ(clock.FrameCount(), 0);
  clock.Advance(5);
  clock.Advance(7);
  EXPECT_EQ(clock.FrameCount(), 2);
  // Holds the last frame alone, while UnscaledTicks holds the sum 5 + 7 = 12.
  EXPECT_EQ(clock.FrameTicks(), 7);
  EXPECT_EQ(clock.UnscaledTicks(), 12);
  EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 7.0 / 300);
  EXPECT_DOUBLE_EQ(clock.DeltaTime(), 7.0 / 300);
  EXPECT_DOUBLE_EQ(clock.Time(), 12.0 / 300);
  EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 12.0 / 300);
}

TEST(Clock, MeasuredFramesCarryTheFractionOfATick) {
  struct Case {
    double frameSeconds;
    int frames;
    Ticks totalTicks;
    Ticks largestFrame;
  };
  // Rounding each frame by itself would lose time: 0.3 ticks would give 0 in all seven frames, yet
  // together they make 2.1, so the total must be 2.
  const Case cases[] = {
      {1.0 / 60, 600, 3000, 5},    // a steady 5 ticks, not 4, 5, 5, ...
      {1.0 / 144, 1000, 2083, 3},  // 2083.33 ticks: 2 or 3 a frame, nothing lost
      {0.001, 7, 2, 1},            // 0.3 ticks a frame: most frames get none
      {0.25, 4, 300, 75},
  };
  for (const Case& c : cases) {
    Clock clock;
    Ticks largest = 0;
    for (int i = 0; i < c.frames; ++i) {
      clock.AdvanceSeconds(c.frameSeconds);
      largest = std::max(largest, clock.FrameTicks());
    }
    EXPECT_EQ(clock.UnscaledTicks(), c.totalTicks) << c.frameSeconds;
    EXPECT_EQ(largest, c.largestFrame) << c.frameSeconds;
    EXPECT_EQ(clock.FrameCount(), c.frames);
  }
}

TEST(Clock, ANegativeOrNonNumericFrameDurationCountsAsZero) {
  LogCapture log;
  Clock clock;
  clock.AdvanceSeconds(-0.5);
  clock.AdvanceSeconds(std::numeric_limits<double>::quiet_NaN());
  clock.Advance(-3);
  EXPECT_EQ(clock.UnscaledTicks(), 0);
  // A refused duration still starts a frame; it just adds no ticks.
  EXPECT_EQ(clock.FrameCount(), 3);
  EXPECT_EQ(log.Count(LogLevel::Warning), 3);
}

TEST(Clock, TimeScaleScalesGameTimeExactly) {
  Clock clock;
  clock.SetTimeScale(0.5f);
  // Half of a 5-tick frame is 2.5 ticks, so game time has to keep fractions: 24 frames make 120
  // unscaled and 60 game ticks.
  for (int i = 0; i < 24; ++i) clock.Advance(5);
  EXPECT_EQ(clock.GameTicks(), 60);
  EXPECT_EQ(clock.Time(), 0.2);  // exactly: 60 ticks
  EXPECT_EQ(clock.DeltaTime(), 2.5 / 300);
  EXPECT_EQ(clock.UnscaledTicks(), 120);
  EXPECT_DOUBLE_EQ(clock.UnscaledDeltaTime(), 5.0 / 300);
}

TEST(Clock, AnInexactTimeScaleGivesEveryFrameTheSameDeltaAndDoesNotDrift) {
  Clock clock;
  clock.SetTimeScale(0.1f);
  clock.Advance(5);
  const double firstDelta = clock.DeltaTime();
  bool steady = true;
  for (int i = 1; i < 6000; ++i) {
    clock.Advance(5);
    // Compared with == because a remainder carried from frame to frame would make the delta jitter
    // slightly.
    steady = steady && clock.DeltaTime() == firstDelta;
  }
  EXPECT_TRUE(steady);
  // 6000 frames of 5 ticks are 30000 ticks, or 100 s, and a tenth of that is 10 s. The tolerance
  // leaves room for 0.1f not being exactly 0.1.
  EXPECT_NEAR(clock.Time(), 10.0, 1e-5);  // 100 s unscaled
  EXPECT_EQ(clock.GameSubTicks(), 6000 * clock.DeltaSubTicks());
}

TEST(Clock, TimeScaleIsClampedToItsRange) {
  struct Case {
    float requested;
    float kept;
    bool warns;
  };
  const Case cases[] = {
      {0.0f, 0.0f, false},
      {2.0f, 2.0f, false},
      {-1.0f, 0.0f, true},
      {std::numeric_limits<float>::quiet_NaN(), 0.0f, true},
      {1000.0f, kMaxTimeScale, true},
  };
  for (const Case& c : cases) {
    LogCapture log;
    Clock clock;
    clock.SetTimeScale(c.requested);
    EXPECT_EQ(clock.TimeScale(), c.kept) << c.requested;
    EXPECT_EQ(log.Count(LogLevel::Warning), c.warns ? 1 : 0) << c.requested;
    // 300 ticks are one unscaled second, so the game time now reads the same as the scale in
    // force.
    clock.Advance(300);
    EXPECT_DOUBLE_EQ(clock.Time(), c.kept) << c.requested;
  }
}

TEST(Clock, FixedStepsComeFromScaledTimeInWholeSixTickSteps) {
  struct Case {
    Ticks frameTicks;
    float scale;
    int frames;
    int steps;
  };
  // Ticks below a full step wait for a later frame: one 5-tick frame gives no step, but six make
  // 30 ticks and so 5 steps.
  const Case cases[] = {
      {5, 1.0f, 1, 0},   {6, 1.0f, 1, 1},   {5, 1.0f, 6, 5},
      {5, 1.0f, 12, 10}, {30, 1.0f, 1, 5},  // several steps in one frame
      {5, 0.5f, 24, 10},                    // 60 scaled ticks, exactly: a float carry would lose the last one
      {5, 2.0f, 3, 5},   {5, 0.0f, 100, 0},
  };
  for (const Case& c : cases) {
    Clock clock;
    clock.SetTimeScale(c.scale);
    int steps = 0;
    for (int i = 0; i < c.frames; ++i) {
      // Steps are drained after each Advance, in the order FrameLoop uses.
      clock.Advance(c.frameTicks);
      while (clock.ConsumeFixedStep()) ++steps;
    }
    EXPECT_EQ(steps, c.steps) << c.frameTicks << " ticks x" << c.frames << " at " << c.scale;
    EXPECT_EQ(clock.FixedStepCount(), c.steps);
  }
  EXPECT_DOUBLE_EQ(Clock::FixedDeltaTime(), 0.02);
}

// Reads the time through a pointer, so the test can still change it after the clock has taken
// ownership of the source. The double must stay valid as long as the clock may read it.
class ManualRealTime : public RealTimeSource {
 public:
  explicit ManualRealTime(double* now) : now_(now) {}
  double NowSeconds() const override { return *now_; }

 private:
  double* now_;
};

TEST(Clock, RealTimeFollowsFramesHeadlessAndTheSourceOncePerFrameWhenOneIsSet) {
  Clock clock;
  clock.Advance(150);
  EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 0.5);

  double now = 1000.0;
  clock.SetRealTimeSource(std::make_unique<ManualRealTime>(&now));
  // The reading at the moment the source is set, 1000.0, becomes zero, so 1002.25 later shows as
  // 2.25.
  EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 0.0);
  now = 1002.25;  // read once as each frame starts, so a replay can give the same value back
  EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 0.0);
  clock.Advance(5);
  EXPECT_DOUBLE_EQ(clock.RealtimeSinceStartup(), 2.25);
  // Unscaled time keeps counting ticks, 150 + 5, and takes nothing from the source.
  EXPECT_DOUBLE_EQ(clock.UnscaledTime(), 0.5 + 5.0 / 300);
}

}  // namespace
}  // namespace PX::Platform
