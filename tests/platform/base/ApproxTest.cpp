/*
 * Pins down when two floats count as nearly equal: a small absolute tolerance decides around zero,
 * a relative one for large magnitudes. A table covers scalars including infinities and NaN, then
 * custom tolerances and the vector and colour overloads follow.
 */
#include "platform/base/Approx.h"

#include <gtest/gtest.h>

#include <limits>

namespace PX::Platform {
namespace {

constexpr float kInf = std::numeric_limits<float>::infinity();
constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();

TEST(Approximately, UsesAbsoluteToleranceNearZeroAndRelativeToleranceForLargeValues) {
  struct Case {
    float a, b;
    bool expected;
  };
  const Case cases[] = {
      {0.f, 0.f, true},
      {0.f, -0.f, true},
      {0.f, 5e-7f, true},      // within the absolute tolerance
      {0.f, 1e-5f, false},     // near zero a relative test alone would pass nothing; absolute decides
      {1.f, 1.000001f, true},  // a few float steps
      {1.f, 1.001f, false},
      {0.1f + 0.2f, 0.3f, true},
      {100000.f, 100000.5f, true},  // 5e-6 relative
      {100000.f, 100010.f, false},
      {1e30f, 1.000001e30f, true},  // far beyond any absolute tolerance, still one relative step
      {-2.f, 2.f, false},
      {kInf, kInf, true},
      {kInf, -kInf, false},
      {kInf, std::numeric_limits<float>::max(), false},
      {std::numeric_limits<float>::max(), -std::numeric_limits<float>::max(), false},  // diff overflows
      {kNaN, kNaN, false},
      {kNaN, 0.f, false},
      {0.f, kNaN, false},
  };
  // Both argument orders run, since a tolerance scaled by just one operand could make the answer
  // depend on the order. 100000 against 100000.5 is a ratio of 5e-6 and passes; against 100010 it
  // is 1e-4 and fails.
  for (const Case& c : cases) {
    EXPECT_EQ(Approximately(c.a, c.b), c.expected) << c.a << " vs " << c.b;
    EXPECT_EQ(Approximately(c.b, c.a), c.expected) << "symmetric: " << c.b << " vs " << c.a;
  }
}

TEST(Approximately, AcceptsAWiderTolerance) {
  EXPECT_FALSE(Approximately(1.f, 1.01f));
  // With one tolerance set to zero the other has to accept the pair alone: 0.01 is below 2 percent
  // of 1, and on the next line below the absolute 0.02.
  EXPECT_TRUE(Approximately(1.f, 1.01f, {.absolute = 0.f, .relative = 0.02f}));
  EXPECT_TRUE(Approximately(0.f, 0.01f, {.absolute = 0.02f, .relative = 0.f}));
}

TEST(Approximately, ComparesVectorsAndColoursComponentWise) {
  EXPECT_TRUE(Approximately(Vector2{1.f, 2.f}, Vector2{1.0000005f, 2.f}));
  EXPECT_FALSE(Approximately(Vector2{1.f, 2.f}, Vector2{1.f, 2.01f}));
  EXPECT_TRUE(Approximately(Vector3{0.1f + 0.2f, 0.f, -3.f}, Vector3{0.3f, 0.f, -3.f}));
  // One component off by 0.001 is enough to fail the whole vector.
  EXPECT_FALSE(Approximately(Vector3{0.f, 0.f, 0.f}, Vector3{0.f, 0.f, 0.001f}));
  EXPECT_TRUE(Approximately(Color{0.5f, 0.25f, 1.f, 1.f}, Color{0.5f, 0.25f, 1.f, 0.9999999f}));
  EXPECT_FALSE(Approximately(Color{0.5f, 0.25f, 1.f, 1.f}, Color{0.5f, 0.25f, 1.f, 0.99f}));
}

static_assert(Approximately(1.f, 1.f), "usable in constant expressions");

}  // namespace
}  // namespace PX::Platform
