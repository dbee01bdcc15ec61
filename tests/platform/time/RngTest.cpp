/*
 * Checks the random number generator: its exact output for a known seed, repeatability, saved
 * state, and the bounds and spread of its integer and float ranges. The statistical tests use
 * fixed seeds, so they see the same draws in each run. Their tolerances are wide enough for
 * ordinary sampling noise but narrower than the errors they look for.
 */
#include "platform/time/Rng.h"

#include <gtest/gtest.h>

#include <climits>
#include <set>

namespace PX::Platform {
namespace {

TEST(Rng, MatchesThePcg32ReferenceOutput) {
  Rng rng(42, 54);  // the seed of the reference implementation's demo
  const std::uint32_t expected[] = {0xa15c02b7, 0x7b47f409, 0xba1d3330, 0x83d2f293, 0xbfa4784b, 0xcbed606e};
  for (std::uint32_t value : expected) EXPECT_EQ(rng.NextUInt(), value);
}

TEST(Rng, SameSeedSameSequenceAndStateResumesIt) {
  Rng a(7), b(7), other(8), otherStream(7, 1);
  bool allSame = true, differsBySeed = false, differsByStream = false;
  for (int i = 0; i < 100; ++i) {
    const std::uint32_t x = a.NextUInt();
    allSame = allSame && x == b.NextUInt();
    // One differing draw in the 100 is enough, since two unlike sequences may still agree now and
    // then by chance.
    differsBySeed = differsBySeed || x != other.NextUInt();
    differsByStream = differsByStream || x != otherStream.NextUInt();
  }
  EXPECT_TRUE(allSame);
  EXPECT_TRUE(differsBySeed);
  EXPECT_TRUE(differsByStream);

  // Taken after 100 draws and before the next one, so a generator set to it must produce that same
  // next draw and end in the same state.
  const RngState saved = a.State();
  const int first = a.Range(0, 1000);
  Rng resumed;
  resumed.SetState(saved);
  EXPECT_EQ(resumed.Range(0, 1000), first);
  EXPECT_EQ(resumed.State(), a.State());
}

TEST(Rng, IntegerRangesStayInBoundsAndReachEveryValueOfSmallRanges) {
  struct Case {
    int min;
    int maxExclusive;
  };
  // The range from INT_MIN to INT_MAX spans 2^32 - 1 values, more than an int can hold, so it
  // exercises the width of the range arithmetic.
  const Case cases[] = {{0, 1},      {0, 2}, {-5, 5}, {0, 3}, {100, 101}, {-3, -1}, {INT_MIN, INT_MAX},
                        {INT_MIN, 0}};
  Rng rng(1234);
  for (const Case& c : cases) {
    std::set<int> seen;
    bool inBounds = true;
    for (int i = 0; i < 2000; ++i) {
      const int v = rng.Range(c.min, c.maxExclusive);
      inBounds = inBounds && v >= c.min && v < c.maxExclusive;
      seen.insert(v);
    }
    EXPECT_TRUE(inBounds) << "[" << c.min << ", " << c.maxExclusive << ")";
    // Widened before subtracting, because INT_MAX - INT_MIN overflows an int.
    const long long span = static_cast<long long>(c.maxExclusive) - c.min;
    // With at most 10 values, the odds of 2000 draws missing a given one are 0.9^2000, practically
    // zero.
    if (span <= 10) {
      EXPECT_EQ(static_cast<long long>(seen.size()), span) << c.min;
    }
  }
}

TEST(Rng, AnEmptyOrReversedIntegerRangeGivesItsMinimum) {
  Rng rng;
  EXPECT_EQ(rng.Range(5, 5), 5);
  EXPECT_EQ(rng.Range(7, 3), 7);
}

TEST(Rng, IntegerRangeHasNoBias) {
  // A span of 3 * 2^30 gets 2^32 draws onto 3 * 2^30 results, so a third of the results would be hit
  // twice as often without rejection: those in the first third when taking the draw modulo the span,
  // those that are multiples of 3 when scaling the draw by multiplication.
  Rng rng(99);
  const int min = INT_MIN;
  const int maxExclusive = 1 << 30;
  const long long third = 1LL << 30;
  int inFirstThird = 0, multiplesOfThree = 0;
  const int draws = 30000;
  for (int i = 0; i < draws; ++i) {
    const long long offset = static_cast<long long>(rng.Range(min, maxExclusive)) - min;
    if (offset < third) ++inFirstThird;
    if (offset % 3 == 0) ++multiplesOfThree;
  }
  // With the bias, the favoured third would weigh 2 against 1 + 1 for the rest and reach 1/2. The
  // tolerance of 0.02 is about seven standard deviations for 30000 draws.
  EXPECT_NEAR(static_cast<double>(inFirstThird) / draws, 1.0 / 3, 0.02);
  EXPECT_NEAR(static_cast<double>(multiplesOfThree) / draws, 1.0 / 3, 0.02);
}

TEST(Rng, FloatRangesStayWithinTheirEndsInEitherOrder) {
  struct Case {
    float a;
    float b;
  };
  // Near 1e6 neighbouring floats are 1/16 apart, so the last range holds just 17 values, and
  // rounding could easily push a result past an end.
  const Case cases[] = {{0.0f, 1.0f}, {-2.0f, 2.0f}, {3.0f, -3.0f}, {5.0f, 5.0f}, {1e6f, 1e6f + 1.0f}};
  Rng rng(5);
  for (const Case& c : cases) {
    const float lo = std::min(c.a, c.b), hi = std::max(c.a, c.b);
    float smallest = hi, largest = lo;
    for (int i = 0; i < 5000; ++i) {
      const float v = rng.Range(c.a, c.b);
      smallest = std::min(smallest, v);
      largest = std::max(largest, v);
    }
    EXPECT_GE(smallest, lo);
    EXPECT_LE(largest, hi);
    // Spread over the whole range, not stuck in one part of it.
    EXPECT_LE(smallest, lo + (hi - lo) * 0.01f) << c.a << " " << c.b;
    EXPECT_GE(largest, hi - (hi - lo) * 0.01f) << c.a << " " << c.b;
  }
}

TEST(Rng, Value01IsUniformOnTheUnitInterval) {
  Rng rng(3);
  double sum = 0;
  int low = 0;
  const int draws = 20000;
  for (int i = 0; i < draws; ++i) {
    const float v = rng.Value01();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    sum += v;
    if (v < 0.25f) ++low;
  }
  EXPECT_NEAR(sum / draws, 0.5, 0.01);
  // The mean alone would also accept values heaped around 0.5, so the share below a quarter is
  // checked too.
  EXPECT_NEAR(static_cast<double>(low) / draws, 0.25, 0.015);
}

}  // namespace
}  // namespace PX::Platform
