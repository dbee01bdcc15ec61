#pragma once
// The one object that holds what would otherwise be static state: the type registry and the framework's
// registry caches, event listener lists and global variables (kept here as typed state slots). The
// framework's static API reads Runtime::Current(); tests make a fresh Runtime per test.

#include <functional>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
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
  static Runtime& Current();
  static bool Exists();

  TypeRegistry& Types() { return *types_; }
  std::shared_ptr<TypeRegistry> SharedTypes() const { return types_; }

  // The world the framework's static API works on: the first World made while this Runtime is current
  // registers itself, and leaves when it is destroyed.
  World* ActiveWorld() const { return activeWorld_; }
  void SetActiveWorld(World* world) { activeWorld_ = world; }

  // State of type T kept for the lifetime of this Runtime, default-constructed on first use.
  template <class T>
  T& State() {
    auto it = states_.find(std::type_index(typeid(T)));
    if (it == states_.end()) {
      auto holder = std::make_unique<Holder<T>>();
      T& ref = holder->value;
      order_.push_back(holder.get());
      states_.emplace(std::type_index(typeid(T)), std::move(holder));
      return ref;
    }
    return static_cast<Holder<T>*>(it->second.get())->value;
  }
  template <class T>
  T* FindState() {
    auto it = states_.find(std::type_index(typeid(T)));
    return it == states_.end() ? nullptr : &static_cast<Holder<T>*>(it->second.get())->value;
  }

 private:
  struct HolderBase {
    virtual ~HolderBase() = default;
  };
  template <class T>
  struct Holder : HolderBase {
    T value{};
  };

  std::shared_ptr<TypeRegistry> types_;
  std::unordered_map<std::type_index, std::unique_ptr<HolderBase>> states_;
  std::vector<HolderBase*> order_;  // destroyed in reverse order of creation
  Runtime* outer_;
  World* activeWorld_ = nullptr;
};

}  // namespace PX::Platform
