#pragma once
// A cache that forgets the least recently used entries when trimmed. Entries are found by a hash and a
// match on the full key (so a probe needs no key object), and stay at one address until evicted. A hit
// allocates nothing.

#include <cstddef>
#include <list>
#include <unordered_map>
#include <utility>

namespace PX::Platform {

template <class Value>
class LruCache {
 public:
  struct Slot {
    std::size_t hash = 0;
    Value value;
  };

  // The entry with that hash for which match(value) holds, made the most recent; null when none.
  template <class Match>
  Value* Find(std::size_t hash, Match&& match) {
    auto [begin, end] = index_.equal_range(hash);
    for (auto it = begin; it != end; ++it) {
      if (match(it->second->value)) {
        order_.splice(order_.begin(), order_, it->second);
        return &it->second->value;
      }
    }
    return nullptr;
  }

  Value& Insert(std::size_t hash, Value value) {
    order_.push_front(Slot{hash, std::move(value)});
    index_.emplace(hash, order_.begin());
    return order_.front().value;
  }

  // Evicts the oldest entries until at most `count` are left, or while `over()` holds; each evicted value
  // is handed to onEvict first.
  template <class Over, class OnEvict>
  void Trim(std::size_t count, Over&& over, OnEvict&& onEvict) {
    while (!order_.empty() && (order_.size() > count || over())) {
      Slot& oldest = order_.back();
      auto [begin, end] = index_.equal_range(oldest.hash);
      for (auto it = begin; it != end; ++it) {
        if (&it->second->value == &oldest.value) {
          index_.erase(it);
          break;
        }
      }
      onEvict(oldest.value);
      order_.pop_back();
    }
  }
  void TrimTo(std::size_t count) {
    Trim(
        count, [] { return false; }, [](Value&) {});
  }

  template <class Fn>
  void ForEach(Fn&& fn) const {
    for (const Slot& slot : order_) fn(slot.value);
  }
  template <class Fn>
  void Clear(Fn&& onEvict) {
    for (Slot& slot : order_) onEvict(slot.value);
    order_.clear();
    index_.clear();
  }

  std::size_t Size() const { return order_.size(); }

 private:
  std::list<Slot> order_;
  std::unordered_multimap<std::size_t, typename std::list<Slot>::iterator> index_;
};

}  // namespace PX::Platform
