/*
 * Checks the pool that hands out memory for coroutine frames: reuse within a size class,
 * alignment, and the counting of live frames and reserved bytes. The counters are static and so
 * shared with other tests in the process, which is why they are compared with values read earlier
 * in the same test, and why each block taken is freed again.
 */
#include "platform/time/RoutinePool.h"

#include <gtest/gtest.h>

#include <cstring>
#include <vector>

namespace PX::Platform {
namespace {

TEST(RoutinePool, AFreedFrameIsHandedOutAgainForTheSameSizeClass) {
  const std::size_t liveBefore = RoutinePool::LiveFrames();
  void* first = RoutinePool::Allocate(200);
  RoutinePool::Free(first);
  void* again = RoutinePool::Allocate(180);  // same class
  EXPECT_EQ(again, first);
  RoutinePool::Free(again);
  EXPECT_EQ(RoutinePool::LiveFrames(), liveBefore);
}

TEST(RoutinePool, ReuseDoesNotGrowThePoolAndFramesAreAlignedAndUsable) {
  std::vector<void*> frames;
  // The sizes cycle through 96, 496 and 896 bytes, so 100 blocks of each are live together.
  for (int i = 0; i < 300; ++i) frames.push_back(RoutinePool::Allocate(96 + i % 3 * 400));
  for (void* f : frames) RoutinePool::Free(f);
  // Read once the first batch is free again: the pool then has room for 300 such frames, so the
  // rounds below must not raise it.
  const std::size_t reserved = RoutinePool::ReservedBytes();
  const std::size_t liveBefore = RoutinePool::LiveFrames();
  for (int round = 0; round < 3; ++round) {
    frames.clear();
    for (int i = 0; i < 300; ++i) {
      const std::size_t size = 96 + i % 3 * 400;
      void* f = RoutinePool::Allocate(size);
      EXPECT_EQ(reinterpret_cast<std::uintptr_t>(f) % alignof(std::max_align_t), 0u);
      std::memset(f, 0xab, size);
      frames.push_back(f);
    }
    EXPECT_EQ(RoutinePool::LiveFrames(), liveBefore + 300);
    for (void* f : frames) RoutinePool::Free(f);
  }
  EXPECT_EQ(RoutinePool::ReservedBytes(), reserved);
  EXPECT_EQ(RoutinePool::LiveFrames(), liveBefore);
}

TEST(RoutinePool, FramesLargerThanTheBiggestClassStillCountAsLive) {
  const std::size_t liveBefore = RoutinePool::LiveFrames();
  void* big = RoutinePool::Allocate(RoutinePool::kLargestPooledFrame * 3);
  std::memset(big, 0, RoutinePool::kLargestPooledFrame * 3);
  EXPECT_EQ(RoutinePool::LiveFrames(), liveBefore + 1);
  RoutinePool::Free(big);
  EXPECT_EQ(RoutinePool::LiveFrames(), liveBefore);
}

#if defined(__SANITIZE_ADDRESS__)
// Frames stay in the pool after they are freed, so only poisoning shows a use of a destroyed routine.
TEST(RoutinePoolDeathTest, UsingAFreedFrameFailsUnderAddressSanitizer) {
  void* frame = RoutinePool::Allocate(100);
  RoutinePool::Free(frame);
  // The write runs in a child process, so the parent's pool is unaffected and can be used
  // afterwards.
  EXPECT_DEATH(static_cast<volatile char*>(frame)[8] = 1, "use-after-poison");
  RoutinePool::Free(RoutinePool::Allocate(100));  // the block is still good for the pool
}
#endif

}  // namespace
}  // namespace PX::Platform
