#pragma once
// A move-only callable: how listeners, hooks and deferred calls are stored. Callables up to kInlineSize
// bytes (a lambda holding `this` and a couple of handles) live inside the object, so storing one allocates
// nothing; larger ones are moved to the heap once, when the Callback is made. Unlike std::function it takes
// move-only captures (a Subscription, a unique_ptr), and calling it never allocates.
//
// Argument types may be incomplete where a Callback is declared (only the call needs them complete), so
// event members can name forward-declared types.

#include <cstddef>
#include <cstring>
#include <functional>
#include <new>
#include <type_traits>
#include <utility>

namespace PX::Platform {

template <class Signature>
class Callback;

template <class R, class... Args>
class Callback<R(Args...)> {
 public:
  static constexpr std::size_t kInlineSize = 4 * sizeof(void*);

  Callback() noexcept = default;
  Callback(std::nullptr_t) noexcept {}

  template <class F>
  requires(!std::is_same_v<std::remove_cvref_t<F>, Callback> &&
           std::is_invocable_r_v<R, std::decay_t<F>&, Args...>)
      Callback(F&& f) {  // NOLINT: implicit, so a lambda can be passed where a Callback is taken
    using Stored = std::decay_t<F>;
    if constexpr (std::is_pointer_v<Stored> || std::is_member_pointer_v<Stored>) {
      if (f == nullptr) return;  // a null function pointer makes an empty Callback, not a crash later
    }
    Store<Stored>(std::forward<F>(f));
  }

  Callback(Callback&& other) noexcept { TakeFrom(other); }
  Callback& operator=(Callback&& other) noexcept {
    if (this != &other) {
      Reset();
      TakeFrom(other);
    }
    return *this;
  }
  Callback& operator=(std::nullptr_t) noexcept {
    Reset();
    return *this;
  }
  Callback(const Callback&) = delete;
  Callback& operator=(const Callback&) = delete;
  ~Callback() { Reset(); }

  explicit operator bool() const noexcept { return invoke_ != nullptr; }

  // Calling an empty Callback is a programming error (like calling a null function pointer).
  R operator()(Args... args) const { return invoke_(storage_, std::forward<Args>(args)...); }

  // Destroys the held callable now.
  void Reset() noexcept {
    if (!invoke_) return;
    Manager manage = manage_;
    invoke_ = nullptr;
    manage_ = nullptr;
    if (manage) manage(Operation::Destroy, storage_, nullptr);
  }

 private:
  enum class Operation { Relocate, Destroy };
  using Invoker = R (*)(void* storage, Args&&... args);
  // Null for callables that are trivially copyable and destructible: those move by copying the bytes.
  using Manager = void (*)(Operation op, void* storage, void* target) noexcept;

  template <class F>
  static constexpr bool kFitsInline =
      sizeof(F) <= kInlineSize &&
      alignof(F) <= alignof(std::max_align_t) && std::is_nothrow_move_constructible_v<F>;

  template <class F>
  static R Call(F& f, Args&&... args) {
    if constexpr (std::is_void_v<R>) {
      std::invoke(f, std::forward<Args>(args)...);
    } else {
      return std::invoke(f, std::forward<Args>(args)...);
    }
  }

  template <class F, class Source>
  void Store(Source&& source) {
    if constexpr (kFitsInline<F>) {
      ::new (static_cast<void*>(storage_)) F(std::forward<Source>(source));
      invoke_ = [](void* storage, Args&&... args) -> R {
        return Call(*static_cast<F*>(storage), std::forward<Args>(args)...);
      };
      if constexpr (!(std::is_trivially_copyable_v<F> && std::is_trivially_destructible_v<F>)) {
        manage_ = &ManageInline<F>;
      }
    } else {
      ::new (static_cast<void*>(storage_)) F*(new F(std::forward<Source>(source)));
      invoke_ = [](void* storage, Args&&... args) -> R {
        return Call(**static_cast<F**>(storage), std::forward<Args>(args)...);
      };
      manage_ = &ManageHeap<F>;
    }
  }

  template <class F>
  static void ManageInline(Operation op, void* storage, void* target) noexcept {
    F* held = static_cast<F*>(storage);
    if (op == Operation::Relocate) ::new (target) F(std::move(*held));
    held->~F();
  }

  template <class F>
  static void ManageHeap(Operation op, void* storage, void* target) noexcept {
    F* held = *static_cast<F**>(storage);
    if (op == Operation::Relocate) {
      ::new (target) F*(held);
    } else {
      delete held;
    }
  }

  void TakeFrom(Callback& other) noexcept {
    if (!other.invoke_) return;
    if (other.manage_) {
      other.manage_(Operation::Relocate, other.storage_, storage_);
    } else {
      std::memcpy(storage_, other.storage_, kInlineSize);
    }
    invoke_ = std::exchange(other.invoke_, nullptr);
    manage_ = std::exchange(other.manage_, nullptr);
  }

  alignas(std::max_align_t) mutable unsigned char storage_[kInlineSize] = {};
  Invoker invoke_ = nullptr;
  Manager manage_ = nullptr;
};

}  // namespace PX::Platform
