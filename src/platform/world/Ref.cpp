/*
 * Backs every Ref with one process-wide slot table. A RefTarget acquires a slot when constructed
 * and releases it when destroyed, or earlier through ReleaseHandle. A handle resolves only while
 * its slot holds a target of the same generation.
 */
#include "platform/world/Ref.h"

#include <vector>

namespace PX::Platform {

namespace {
struct Slot {
  RefTarget* target = nullptr;
  std::uint32_t generation = 0;
};

struct SlotTable {
  std::vector<Slot> slots{Slot{}};  // slot 0 is never used, so a zero handle is always empty
  std::vector<std::uint32_t> freeList;
  std::size_t live = 0;
};

SlotTable& Table() {
  static SlotTable table;
  return table;
}
}  // namespace

RefBase RefSlots::Acquire(RefTarget* target) {
  SlotTable& t = Table();
  std::uint32_t index;
  if (!t.freeList.empty()) {
    index = t.freeList.back();
    t.freeList.pop_back();
  } else {
    index = static_cast<std::uint32_t>(t.slots.size());
    t.slots.emplace_back();
  }
  Slot& slot = t.slots[index];
  // Raising the generation on reuse outdates old handles: slot 5, released at generation 1,
  // returns as {5, 2}, so {5, 1} stays empty.
  if (++slot.generation == 0) slot.generation = 1;  // generation 0 means "empty"
  slot.target = target;
  ++t.live;
  return {index, slot.generation};
}

void RefSlots::Release(RefBase handle) {
  SlotTable& t = Table();
  if (handle.index == 0 || handle.index >= t.slots.size()) return;
  Slot& slot = t.slots[handle.index];
  // Stops a second release, such as the destructor's after ReleaseHandle, from listing the slot as
  // free twice or emptying it under a new owner.
  if (slot.generation != handle.generation || !slot.target) return;
  slot.target = nullptr;
  t.freeList.push_back(handle.index);
  --t.live;
}

RefTarget* RefSlots::Resolve(RefBase handle) {
  if (handle.generation == 0) return nullptr;
  SlotTable& t = Table();
  if (handle.index >= t.slots.size()) return nullptr;
  const Slot& slot = t.slots[handle.index];
  return slot.generation == handle.generation ? slot.target : nullptr;
}

std::size_t RefSlots::LiveCount() {
  return Table().live;
}

RefTarget::RefTarget() : handle_(RefSlots::Acquire(this)) {}

RefTarget::~RefTarget() {
  RefSlots::Release(handle_);
}

}  // namespace PX::Platform
