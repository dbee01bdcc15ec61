#pragma once
// Per-type descriptors. Every reflected class names itself with PX_TYPE(Self, Base) at the top of its body;
// its TypeInfo is an immutable descriptor (like a vtable) that knows the name, the base, how to create an
// instance, and which engine hooks the type overrides. The Runtime's TypeRegistry maps class names to these.

#include <cstdint>
#include <string_view>
#include <type_traits>

namespace PX::Platform {

class Reflected;

using HookMask = std::uint32_t;
enum HookBits : HookMask {
  kHookTick = 1u << 0,
  kHookLateTick = 1u << 1,
  kHookFixedTick = 1u << 2,
  kHookDraw = 1u << 3,
};

// Which engine-level per-frame hooks T overrides. Component declares `using HookRoot = Component;`, so an
// override shows up as a member pointer of another class than the root's.
template <class T>
constexpr HookMask DetectHooks() {
  if constexpr (requires { typename T::HookRoot; }) {
    using R = typename T::HookRoot;
    HookMask m = 0;
    if constexpr (!std::is_same_v<decltype(&T::Tick), void (R::*)()>) m |= kHookTick;
    if constexpr (!std::is_same_v<decltype(&T::LateTick), void (R::*)()>) m |= kHookLateTick;
    if constexpr (!std::is_same_v<decltype(&T::FixedTick), void (R::*)()>) m |= kHookFixedTick;
    if constexpr (!std::is_same_v<decltype(&T::Draw), void (R::*)()>) m |= kHookDraw;
    return m;
  } else {
    return 0;
  }
}

struct TypeInfo {
  std::string_view name;
  const TypeInfo* base = nullptr;
  Reflected* (*create)() = nullptr;  // null for abstract types
  HookMask hooks = 0;
  // Lower runs earlier in every hook pass; a type declares `static constexpr int kExecutionOrder = -100;`.
  int executionOrder = 0;

  bool IsA(const TypeInfo& other) const {
    for (const TypeInfo* t = this; t; t = t->base)
      if (t == &other) return true;
    return false;
  }
  bool IsAbstract() const { return create == nullptr; }

  template <class Self, class Base>
  static TypeInfo Make(std::string_view name) {
    TypeInfo info;
    info.name = name;
    if constexpr (!std::is_void_v<Base>) info.base = &Base::StaticType();
    if constexpr (!std::is_abstract_v<Self> && std::is_default_constructible_v<Self>)
      info.create = []() -> Reflected* { return new Self(); };
    info.hooks = DetectHooks<Self>();
    if constexpr (requires { Self::kExecutionOrder; }) info.executionOrder = Self::kExecutionOrder;
    return info;
  }
};

}  // namespace PX::Platform

// Names a reflected class. Put it first in the class body; it leaves the access at `public:`.
#define PX_TYPE(Self, Base)                                                                          \
 public:                                                                                             \
  using Super = Base;                                                                                \
  static const ::PX::Platform::TypeInfo& StaticType() {                                              \
    static const ::PX::Platform::TypeInfo kInfo = ::PX::Platform::TypeInfo::Make<Self, Base>(#Self); \
    return kInfo;                                                                                    \
  }                                                                                                  \
  const ::PX::Platform::TypeInfo& Type() const override {                                            \
    return StaticType();                                                                             \
  }
