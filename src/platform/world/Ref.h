#pragma once
// Generational handles. Every scene object and component owns one slot of a process-wide table; a Ref
// holds the slot index and the generation it saw, so it reads as empty once its target is gone, and a
// reused slot never aliases an old handle.

#include <cstddef>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace PX::Platform {

class RefTarget;

// An untyped handle: what containers, events and the scheduler keep when they only need identity.
struct RefBase {
  std::uint32_t index = 0;
  std::uint32_t generation = 0;

  RefTarget* Resolve() const;
  bool IsAlive() const { return Resolve() != nullptr; }
  bool IsNull() const { return generation == 0; }
  // Alive, but its destroy is deferred to the end of this frame.
  bool IsPendingDestroy() const;

  friend bool operator==(const RefBase& a, const RefBase& b) {
    return a.index == b.index && a.generation == b.generation;
  }
};

// The slot table itself; one per process.
class RefSlots {
 public:
  static RefBase Acquire(RefTarget* target);
  static void Release(RefBase handle);
  static RefTarget* Resolve(RefBase handle);
  static std::size_t LiveCount();
};

// Base of everything a Ref can point at (objects and components).
class RefTarget {
 public:
  RefTarget();
  virtual ~RefTarget();
  RefTarget(const RefTarget&) = delete;
  RefTarget& operator=(const RefTarget&) = delete;

  RefBase Handle() const { return handle_; }
  bool IsPendingDestroy() const { return pendingDestroy_; }

 protected:
  friend class World;
  void MarkPendingDestroy() { pendingDestroy_ = true; }
  // Makes every Ref to this read as empty now, before the memory goes (destroy during a frame).
  void ReleaseHandle() { RefSlots::Release(handle_); }

 private:
  RefBase handle_;
  bool pendingDestroy_ = false;
};

inline RefTarget* RefBase::Resolve() const {
  return RefSlots::Resolve(*this);
}
inline bool RefBase::IsPendingDestroy() const {
  const RefTarget* t = Resolve();
  return t && t->IsPendingDestroy();
}

template <class T>
class Ref : public RefBase {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) {  // NOLINT: implicit, a raw pointer to a live target is a valid handle source
    if (target) static_cast<RefBase&>(*this) = static_cast<const RefTarget*>(target)->Handle();
  }
  Ref(T& target) : Ref(&target) {}
  template <class U>
  requires(std::is_convertible_v<U*, T*> && !std::is_same_v<U, T>) Ref(const Ref<U>& other)
      : RefBase(other) {}

  // A checked downcast (or cross-cast): empty when the target is not a T.
  static Ref FromBase(RefBase base) {
    Ref r;
    if (auto* t = dynamic_cast<T*>(base.Resolve())) r = Ref(t);
    return r;
  }
  template <class U>
  Ref<U> As() const {
    return Ref<U>::FromBase(*this);
  }

  T* Get() const { return static_cast<T*>(Resolve()); }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return IsAlive(); }
  void Reset() { *this = Ref(); }
};

}  // namespace PX::Platform

template <>
struct std::hash<PX::Platform::RefBase> {
  std::size_t operator()(const PX::Platform::RefBase& r) const noexcept {
    return (static_cast<std::size_t>(r.generation) << 32) ^ r.index;
  }
};
template <class T>
struct std::hash<PX::Platform::Ref<T>> : std::hash<PX::Platform::RefBase> {};
