#pragma once
// Where routine (coroutine) frames live. Frames are handed out from per-size-class free lists backed by
// chunks that are never returned, so once the pool is warm, starting and finishing routines does not
// touch the global heap. One pool per process, used from the main thread only.
//
// Under AddressSanitizer, free blocks are poisoned, so a frame used after it was destroyed still fails
// loudly even though its memory stays in the pool.

#include <cstddef>

namespace PX::Platform {

class RoutinePool {
 public:
  // Frames larger than the biggest size class come from the global heap (and still count as live).
  static constexpr std::size_t kLargestPooledFrame = 4096;

  static void* Allocate(std::size_t size);
  static void Free(void* frame) noexcept;

  // Frames allocated and not yet freed, pooled or not.
  static std::size_t LiveFrames();
  // Bytes held in chunks by the size classes.
  static std::size_t ReservedBytes();
};

}  // namespace PX::Platform
