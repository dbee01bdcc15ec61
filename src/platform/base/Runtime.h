#pragma once
// The one object that holds what would otherwise be static state: the type registry and the framework's
// registry caches, event listener lists and global variables (kept here as typed state slots). The
// framework's static API reads Runtime::Current(); tests make a fresh Runtime per test.

#include <cstddef>
#include <memory>
#include <vector>

namespace PX::Platform {

class TypeRegistry;
class World;

class Runtime {
 public:
  Runtime();
  // A Runtime with state of its own whose type registry is `types`, filled once and shared by many (each
  // input of a fuzz harness gets a fresh Runtime without registering every type again).
  explicit Runtime(std::shared_ptr<TypeRegistry> types);
  ~Runtime();
  Runtime(const Runtime&) = delete;
  Runtime& operator=(const Runtime&) = delete;

  // The innermost live Runtime; one is made on first use when none was created explicitly.
  static Runtime& Current() { return current_ ? *current_ : ApplicationRuntime(); }
  static bool Exists() { return current_ != nullptr; }

  TypeRegistry& Types() { return *types_; }
  std::shared_ptr<TypeRegistry> SharedTypes() const { return types_; }

  // The world the framework's static API works on: the first World made while this Runtime is current
  // registers itself, and leaves when it is destroyed.
  World* ActiveWorld() const { return activeWorld_; }
  void SetActiveWorld(World* world) { activeWorld_ = world; }

  // State of type T kept for the lifetime of this Runtime, default-constructed on first use. The framework
  // asks for its state several times per object a frame, so this is an index into a table, not a lookup.
  template <class T>
  T& State() {
    const std::size_t slot = SlotOf<T>();
    if (slot < slots_.size() && slots_[slot]) return static_cast<Holder<T>*>(slots_[slot].get())->value;
    return Make<T>(slot);
  }
  template <class T>
  T* FindState() {
    const std::size_t slot = SlotOf<T>();
    return slot < slots_.size() && slots_[slot] ? &static_cast<Holder<T>*>(slots_[slot].get())->value
                                                : nullptr;
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
  };

  // Each state type's place in every Runtime's table: numbered once per type, on first use, like the
  // type's identity itself. The number holds nothing of any Runtime.
  static std::size_t NextSlot();
  template <class T>
  static std::size_t SlotOf() {
    static const std::size_t slot = NextSlot();
    return slot;
  }

  // Kept out of line so that the lookup above stays a few instructions.
  template <class T>
  [[gnu::noinline]] T& Make(std::size_t slot) {
    if (slot >= slots_.size()) slots_.resize(slot + 1);
    auto holder = std::make_unique<Holder<T>>();
    T& ref = holder->value;
    slots_[slot] = std::move(holder);
    order_.push_back(slot);
    return ref;
  }

  static Runtime& ApplicationRuntime();

  // The innermost live Runtime: the framework's static API reaches it on every call.
  static inline Runtime* current_ = nullptr;

  std::shared_ptr<TypeRegistry> types_;
  std::vector<std::unique_ptr<HolderBase>> slots_;  // by SlotOf<T>(); empty where a type has no state here
  std::vector<std::size_t> order_;                  // slots in order of creation, destroyed in reverse
  Runtime* outer_;
  World* activeWorld_ = nullptr;
};

}  // namespace PX::Platform
