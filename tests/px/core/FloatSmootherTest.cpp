/*
 * Checks how a smoothed value moves towards its target, with progress growing by rate * seconds /
 * 2 per update. The smoother remembers the move under way, so each case uses its own instance.
 */
#include "px/core/FloatSmoother.h"

#include <gtest/gtest.h>

namespace PX {
namespace {

TEST(FloatSmoother, AFullChangeTakesTwoOverTheRateSeconds) {
  for (FloatSmoother::Ease ease : {FloatSmoother::Ease::EaseOut, FloatSmoother::Ease::Linear}) {
    FloatSmoother smoother(ease);
    float value = 0.f;
    int frames = 0;
    // The loop compares exactly, so the last step must land on the target itself; the cap ends a
    // run that never does. Each frame adds 6 / 60 / 2 = 0.05 of the way.
    while (value != 1.f && frames < 1000) {
      value = smoother.Update(value, 1.f, 6.f, 1.f / 60.f);
      ++frames;
    }
    EXPECT_EQ(frames, 20) << "2/6 s at 60 frames a second";
  }
  FloatSmoother linear(FloatSmoother::Ease::Linear);
  EXPECT_NEAR(linear.Update(0.f, 10.f, 1.f, 0.5f), 2.5f, 1e-5f);
  FloatSmoother easeOut;
  // A quarter of the time eased out is 1 - 0.75 squared = 0.4375, so the value is 4.375.
  EXPECT_NEAR(easeOut.Update(0.f, 10.f, 1.f, 0.5f), 10.f * (1.f - 0.75f * 0.75f), 1e-5f);
}

TEST(FloatSmoother, ANewTargetRestartsFromTheCurrentValue) {
  FloatSmoother smoother(FloatSmoother::Ease::Linear);
  float value = smoother.Update(0.f, 10.f, 1.f, 0.5f);  // 2.5
  value = smoother.Update(value, 0.f, 1.f, 0.5f);       // from 2.5 towards 0, a quarter of the way
  EXPECT_NEAR(value, 2.5f * 0.75f, 1e-5f);
}

TEST(FloatSmoother, ARateOfZeroOrLessArrivesAtOnceAndSaysSo) {
  for (float rate : {0.f, -3.f}) {
    FloatSmoother smoother;
    EXPECT_EQ(smoother.Update(0.f, 4.f, rate, 1.f / 60.f), 4.f);
    EXPECT_TRUE(smoother.BadRate());
  }
  FloatSmoother smoother;
  smoother.Update(0.f, 4.f, 2.f, 0.1f);
  EXPECT_FALSE(smoother.BadRate());
}

}  // namespace
}  // namespace PX
