#include "px/core/LowestFreeID.h"

#include <gtest/gtest.h>

#include <vector>

namespace PX {
namespace {

TEST(LowestFreeIDTest, FindsTheLowestUnusedIDWhateverTheOrder) {
  struct Case {
    std::vector<int> taken;
    int expected;
  };
  const std::vector<Case> cases = {
      {{}, 0},
      {{0, 1, 2}, 3},
      {{1, 0}, 2},  // a single walk in list order would answer 1, which
                    // is taken
      {{2, 0, 1, 5}, 3},
      {{3, 2, 1, 0}, 4},
      {{1, 2}, 0},
      {{0, 0, 1}, 2},
      {{-1, 0}, 1},
      {{100, 0}, 1},
  };
  for (const Case& c : cases)
    EXPECT_EQ(LowestFreeID(c.taken), c.expected) << ::testing::PrintToString(c.taken);
}

}  // namespace
}  // namespace PX
