#include "platform/time/RoutinePool.h"

#include <array>
#include <cstdint>
#include <exception>
#include <new>
#include <vector>

#if defined(__SANITIZE_ADDRESS__)
#include <sanitizer/asan_interface.h>
#define PX_POISON(address, size) ASAN_POISON_MEMORY_REGION(address, size)
#define PX_UNPOISON(address, size) ASAN_UNPOISON_MEMORY_REGION(address, size)
#else
#define PX_POISON(address, size) ((void)(address), (void)(size))
#define PX_UNPOISON(address, size) ((void)(address), (void)(size))
#endif

namespace PX::Platform {

namespace {

// Each block starts with a header naming its size class, so freeing needs no size from the caller and
// stays correct whatever size the compiler would pass to a sized delete.
struct alignas(std::max_align_t) BlockHeader {
  std::uint32_t sizeClass;
  std::uint32_t magic;
};
constexpr std::uint32_t kLiveMagic = 0x52544e45;  // "RTNE"
constexpr std::uint32_t kFreeMagic = 0x46524545;  // "FREE"
constexpr std::uint32_t kHeapClass = 0xffffffffu;

constexpr std::array<std::size_t, 7> kClassBytes = {
    64, 128, 256, 512, 1024, 2048, RoutinePool::kLargestPooledFrame};
constexpr std::size_t kChunkBytes = 16 * 1024;
constexpr std::size_t kMinBlocksPerChunk = 4;

struct FreeBlock {
  FreeBlock* next;
};

struct Pool {
  std::array<FreeBlock*, kClassBytes.size()> freeLists{};
  std::vector<void*> chunks;  // kept for the whole run; the pool is never destroyed
  std::size_t live = 0;
  std::size_t reserved = 0;
};

// Deliberately leaked: frames of routines owned by other statics may be freed during exit, after any
// destructor this pool could have.
Pool& ThePool() {
  static Pool* pool = new Pool;
  return *pool;
}

std::size_t BlockBytes(std::size_t sizeClass) {
  return sizeof(BlockHeader) + kClassBytes[sizeClass];
}

std::uint32_t ClassFor(std::size_t size) {
  for (std::uint32_t c = 0; c < kClassBytes.size(); ++c) {
    if (size <= kClassBytes[c]) return c;
  }
  return kHeapClass;
}

void PushFree(Pool& pool, std::uint32_t sizeClass, void* block) {
  auto* header = static_cast<BlockHeader*>(block);
  header->magic = kFreeMagic;
  auto* free = reinterpret_cast<FreeBlock*>(header + 1);
  free->next = pool.freeLists[sizeClass];
  pool.freeLists[sizeClass] = free;
  PX_POISON(block, BlockBytes(sizeClass));
}

void Refill(Pool& pool, std::uint32_t sizeClass) {
  const std::size_t blockBytes = BlockBytes(sizeClass);
  std::size_t count = kChunkBytes / blockBytes;
  if (count < kMinBlocksPerChunk) count = kMinBlocksPerChunk;
  auto* chunk = static_cast<char*>(::operator new(count* blockBytes));
  pool.chunks.push_back(chunk);
  pool.reserved += count * blockBytes;
  // Pushed back to front so blocks are handed out in address order.
  for (std::size_t i = count; i-- > 0;) PushFree(pool, sizeClass, chunk + i * blockBytes);
}

void* TakeFree(Pool& pool, std::uint32_t sizeClass) {
  if (!pool.freeLists[sizeClass]) Refill(pool, sizeClass);
  FreeBlock* free = pool.freeLists[sizeClass];
  auto* header = reinterpret_cast<BlockHeader*>(free) - 1;
  PX_UNPOISON(header, BlockBytes(sizeClass));
  pool.freeLists[sizeClass] = free->next;
  return header;
}

}  // namespace

void* RoutinePool::Allocate(std::size_t size) {
  Pool& pool = ThePool();
  const std::uint32_t sizeClass = ClassFor(size);
  void* block =
      sizeClass == kHeapClass ? ::operator new(sizeof(BlockHeader) + size) : TakeFree(pool, sizeClass);
  auto* header = static_cast<BlockHeader*>(block);
  header->sizeClass = sizeClass;
  header->magic = kLiveMagic;
  ++pool.live;
  return header + 1;
}

void RoutinePool::Free(void* frame) noexcept {
  if (!frame) return;
  Pool& pool = ThePool();
  auto* header = static_cast<BlockHeader*>(frame) - 1;
  if (header->magic != kLiveMagic) std::terminate();  // a double free or a foreign pointer
  --pool.live;
  if (header->sizeClass == kHeapClass) {
    header->magic = kFreeMagic;
    ::operator delete(header);
    return;
  }
  PushFree(pool, header->sizeClass, header);
}

std::size_t RoutinePool::LiveFrames() {
  return ThePool().live;
}

std::size_t RoutinePool::ReservedBytes() {
  return ThePool().reserved;
}

}  // namespace PX::Platform
