#pragma once
// A list that may change while it is being walked: registration lists, event listeners, per-frame hooks.
//
// - Removing an entry during a walk makes it a tombstone: the walk in progress and every walk nested in it
//   skip it. Its value stays alive (a listener that unsubscribes itself is still running) until the
//   outermost walk ends; then the tombstones' values are destroyed and the slots compacted away.
// - An entry added during a walk is appended. A walk stops at the end it saw when it began, so walks
//   already in progress never see it; the next walk to begin does (including a nested one).
// - Walks nest. Order is insertion order. A walk copies nothing and allocates nothing.
// - Outside a walk, a removed entry is destroyed and its slot reclaimed at once.
//
// Entries never move on Add: the storage grows in blocks of doubling size, so a reference to an entry
// (the one a walk is visiting, say) stays valid until the next compaction, which only happens outside
// walks. Destructors of removed values may touch the list again (remove, add, walk): they run while the
// list still counts as walked, so they only mark and append.
//
// Used from the main thread only, like the rest of the world.

#include <bit>
#include <cstddef>
#include <iterator>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace PX::Platform {

template <class T>
class TombstoneList {
  struct Slot {
    std::optional<T> value;  // engaged while live, and while a tombstone waits for its walk to end
    bool live = false;
  };

 public:
  class WalkRange;

  // Visits the live entries a walk saw when it began, skipping tombstones as they appear. Steps through a
  // storage block by pointer; slots never move during a walk, so the pointer stays good.
  class Iterator {
   public:
    using value_type = T;
    using difference_type = std::ptrdiff_t;

    T& operator*() const { return *slot_->value; }
    T* operator->() const { return &*slot_->value; }
    Iterator& operator++() {
      ++index_;
      ++slot_;
      SkipTombstones();
      return *this;
    }
    bool operator==(std::default_sentinel_t) const { return index_ >= end_; }

   private:
    friend class WalkRange;
    Iterator(TombstoneList* list, std::size_t end) : list_(list), end_(end) { SkipTombstones(); }
    void SkipTombstones() {
      for (; index_ < end_; ++index_, ++slot_) {
        if (slot_ == blockEnd_) EnterBlockAt(index_);
        if (slot_->live) return;
      }
    }
    void EnterBlockAt(std::size_t index) {
      const std::size_t block = BlockOf(index);
      slot_ = &list_->blocks_[block][index - BlockStart(block)];
      blockEnd_ = &list_->blocks_[block][0] + BlockSize(block);
    }

    TombstoneList* list_;
    Slot* slot_ = nullptr;
    Slot* blockEnd_ = nullptr;
    std::size_t index_ = 0;
    std::size_t end_;
  };

  // A walk in progress: `for (T& entry : list.Walk())`. Compacts the list when the outermost one ends.
  class WalkRange {
   public:
    explicit WalkRange(TombstoneList& list) : list_(&list), end_(list.size_) { ++list.depth_; }
    ~WalkRange() {
      if (list_) list_->EndWalk();
    }
    WalkRange(const WalkRange&) = delete;
    WalkRange& operator=(const WalkRange&) = delete;

    Iterator begin() const { return Iterator(list_, end_); }
    std::default_sentinel_t end() const { return {}; }

    // For an owner destroyed by code this walk called: ends the walk without touching the list again.
    void Abandon() { list_ = nullptr; }

   private:
    TombstoneList* list_;
    std::size_t end_;
  };

  TombstoneList() = default;
  TombstoneList(const TombstoneList&) = delete;
  TombstoneList& operator=(const TombstoneList&) = delete;
  // Moving keeps every entry at its address (only the block table moves), even during a walk.
  TombstoneList(TombstoneList&& other) noexcept
      : blocks_(std::move(other.blocks_)),
        size_(std::exchange(other.size_, 0)),
        live_(std::exchange(other.live_, 0)),
        tombstones_(std::exchange(other.tombstones_, 0)),
        unreleased_(std::exchange(other.unreleased_, 0)),
        firstTombstone_(std::exchange(other.firstTombstone_, kNone)),
        depth_(std::exchange(other.depth_, 0)) {
    other.blocks_.clear();
  }
  TombstoneList& operator=(TombstoneList&& other) noexcept {
    if (this == &other) return *this;
    TombstoneList old(std::move(*this));  // destroyed last, once this list holds the other's entries
    Swap(other);
    return *this;
  }
  ~TombstoneList() = default;

  void Add(T value) { Emplace(std::move(value)); }

  // The reference stays valid until the next compaction.
  template <class... A>
  T& Emplace(A&&... args) {
    if (size_ == Capacity()) blocks_.push_back(std::make_unique<Slot[]>(BlockSize(blocks_.size())));
    Slot& slot = SlotAt(size_);
    slot.value.emplace(std::forward<A>(args)...);
    slot.live = true;
    ++size_;
    ++live_;
    return *slot.value;
  }

  // Removes the first live entry equal to value.
  bool Remove(const T& value) {
    return RemoveFirstIf([&](const T& entry) { return entry == value; });
  }

  template <class Pred>
  bool RemoveFirstIf(Pred pred) {
    WalkRange hold(*this);  // pred is foreign code: keep the list still while it runs
    for (std::size_t i = 0; i < size_; ++i) {
      Slot& slot = SlotAt(i);
      if (slot.live && pred(*slot.value)) {
        MarkTombstone(slot, i);
        return true;
      }
    }
    return false;
  }

  // Removes every live entry pred accepts; returns how many.
  template <class Pred>
  std::size_t RemoveIf(Pred pred) {
    WalkRange hold(*this);
    std::size_t removed = 0;
    for (std::size_t i = 0; i < size_; ++i) {
      Slot& slot = SlotAt(i);
      if (slot.live && pred(*slot.value)) {
        MarkTombstone(slot, i);
        ++removed;
      }
    }
    return removed;
  }

  // Removes every entry; during a walk they all become tombstones.
  void Clear() {
    WalkRange hold(*this);
    for (std::size_t i = 0; i < size_; ++i) {
      Slot& slot = SlotAt(i);
      if (slot.live) MarkTombstone(slot, i);
    }
  }

  bool Contains(const T& value) const {
    for (std::size_t i = 0; i < size_; ++i) {
      const Slot& slot = SlotAt(i);
      if (slot.live && *slot.value == value) return true;
    }
    return false;
  }

  // The first live entry pred accepts, or null. Valid until the next compaction.
  template <class Pred>
  T* FindIf(Pred pred) {
    for (std::size_t i = 0; i < size_; ++i) {
      Slot& slot = SlotAt(i);
      if (slot.live && pred(*slot.value)) return &*slot.value;
    }
    return nullptr;
  }

  // Live entries (added during a walk count at once, tombstones do not).
  std::size_t Size() const { return live_; }
  bool Empty() const { return live_ == 0; }
  bool IsWalking() const { return depth_ > 0; }

  [[nodiscard]] WalkRange Walk() { return WalkRange(*this); }

  template <class Fn>
  void ForEach(Fn&& fn) {
    for (T& entry : Walk()) fn(entry);
  }

 private:
  static constexpr std::size_t kFirstBlockBits = 2;
  static constexpr std::size_t kFirstBlock = std::size_t{1} << kFirstBlockBits;
  static constexpr std::size_t kNone = static_cast<std::size_t>(-1);

  // Block k holds kFirstBlock << k slots and starts at index kFirstBlock * (2^k - 1).
  static std::size_t BlockSize(std::size_t block) { return kFirstBlock << block; }
  static std::size_t BlockStart(std::size_t block) { return BlockSize(block) - kFirstBlock; }
  static std::size_t BlockOf(std::size_t index) {
    return static_cast<std::size_t>(std::bit_width(index + kFirstBlock)) - 1 - kFirstBlockBits;
  }
  Slot& SlotAt(std::size_t index) const {
    const std::size_t block = BlockOf(index);
    return blocks_[block][index - BlockStart(block)];
  }
  std::size_t Capacity() const { return BlockStart(blocks_.size()); }

  void MarkTombstone(Slot& slot, std::size_t index) {
    slot.live = false;
    --live_;
    ++tombstones_;
    ++unreleased_;
    if (index < firstTombstone_) firstTombstone_ = index;
  }

  void EndWalk() {
    if (--depth_ == 0 && tombstones_ > 0) Compact();
  }

  void Compact() {
    ReleaseTombstoneValues();
    SqueezeOutTombstones();
  }

  // Destroys the tombstones' values. Their destructors may change this list, so they run as if inside a
  // walk (removals only mark, additions append), and any tombstone they make is released in turn.
  void ReleaseTombstoneValues() {
    ++depth_;
    while (unreleased_ > 0) {
      for (std::size_t i = firstTombstone_; i < size_ && unreleased_ > 0; ++i) {
        Slot& slot = SlotAt(i);
        if (!slot.live && slot.value) {
          --unreleased_;
          slot.value.reset();
        }
      }
    }
    --depth_;
  }

  // Moves the live entries down over the released tombstones. Runs no foreign code beyond T's move.
  void SqueezeOutTombstones() {
    std::size_t write = firstTombstone_;
    for (std::size_t read = firstTombstone_; read < size_; ++read) {
      Slot& from = SlotAt(read);
      if (!from.live) continue;
      Slot& to = SlotAt(write++);
      to.value.emplace(std::move(*from.value));
      to.live = true;
      from.value.reset();
      from.live = false;
    }
    size_ = write;
    tombstones_ = 0;
    firstTombstone_ = kNone;
  }

  void Swap(TombstoneList& other) noexcept {
    blocks_.swap(other.blocks_);
    std::swap(size_, other.size_);
    std::swap(live_, other.live_);
    std::swap(tombstones_, other.tombstones_);
    std::swap(unreleased_, other.unreleased_);
    std::swap(firstTombstone_, other.firstTombstone_);
    std::swap(depth_, other.depth_);
  }

  std::vector<std::unique_ptr<Slot[]>> blocks_;
  std::size_t size_ = 0;        // slots in use: live entries and tombstones
  std::size_t live_ = 0;        // live entries
  std::size_t tombstones_ = 0;  // slots to squeeze out at the next compaction
  std::size_t unreleased_ = 0;  // tombstones whose value is still alive
  std::size_t firstTombstone_ = kNone;
  int depth_ = 0;  // walks in progress (nested)
};

}  // namespace PX::Platform
