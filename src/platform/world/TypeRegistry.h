#pragma once
// Types created by class name (components, actions, menu elements, strategies) and the per-type method
// tables behind every call by name (animation events, menu buttons, "send message"). Registration is
// explicit and idempotent: each layer lists its types in one function that may be called any number of times.

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/world/TypeInfo.h"

namespace PX::Platform {

class Object;
class Reflected;

enum class MethodArgKind { None, Int, Float, String, Object };

// The one argument a call by name may carry.
using MethodArg = std::variant<std::monostate, int, float, std::string, Object*>;

struct MethodEntry {
  std::string name;
  MethodArgKind arg = MethodArgKind::None;
  std::function<void(Reflected&, const MethodArg&)> call;
};

class TypeRegistry;

// What a type's RegisterMethods(MethodTable<T>&) fills in.
template <class T>
class MethodTable {
 public:
  MethodTable(TypeRegistry& registry) : registry_(registry) {}
  MethodTable& Add(std::string name, void (T::*fn)());
  MethodTable& Add(std::string name, void (T::*fn)(int));
  MethodTable& Add(std::string name, void (T::*fn)(float));
  MethodTable& Add(std::string name, void (T::*fn)(const std::string&));
  MethodTable& Add(std::string name, void (T::*fn)(Object*));

 private:
  TypeRegistry& registry_;
};

class TypeRegistry {
 public:
  // Adds T (and its method table, when it declares `static void RegisterMethods(MethodTable<T>&)`).
  template <class T>
  void Register() {
    const TypeInfo& info = T::StaticType();
    if (!Insert(info)) return;
    if constexpr (requires(MethodTable<T> & m) { T::RegisterMethods(m); }) {
      MethodTable<T> table(*this);
      T::RegisterMethods(table);
    }
  }

  const TypeInfo* Find(std::string_view name) const;
  bool IsRegistered(const TypeInfo& type) const;
  // Creates a registered, concrete type that is a `base`; null (and an error in `error`) otherwise.
  std::unique_ptr<Reflected> Create(std::string_view name, const TypeInfo& base,
                                    std::string* error = nullptr) const;
  // Every registered type that is a `base`, in registration order.
  std::vector<const TypeInfo*> TypesDerivedFrom(const TypeInfo& base) const;

  void AddMethod(const TypeInfo& type, MethodEntry entry);
  // The method as the target's own type or its nearest base declares it; null when none.
  const MethodEntry* FindMethod(const TypeInfo& type, std::string_view name) const;
  // Calls a registered method; an unknown name or a wrong argument kind logs an error and does nothing.
  bool Call(Reflected& target, std::string_view name, const MethodArg& arg = {}) const;

  // The kinds of designers' records that fields may name by label (see RecordLabels), each with how to make
  // its labels known when a field needs them before anything has read the records (a lazily loaded manager),
  // and the type whose records publish them (the manager), when fields of that same file may name them.
  using RecordLoader = void (*)();
  void AddRecordKind(std::string_view kind, RecordLoader load, const TypeInfo* publisher = nullptr);
  // Runs the kind's loader, when it has one.
  void LoadRecordKind(std::string_view kind) const;
  // The kinds a record of `type` publishes as it is read; empty for most types.
  std::vector<std::string_view> KindsPublishedBy(const TypeInfo& type) const;

 private:
  bool Insert(const TypeInfo& info);

  std::vector<const TypeInfo*> types_;
  std::unordered_map<std::string_view, const TypeInfo*> byName_;
  std::unordered_map<const TypeInfo*, std::vector<MethodEntry>> methods_;
  struct RecordKind {
    std::string name;
    RecordLoader load = nullptr;
    const TypeInfo* publisher = nullptr;
  };
  std::vector<RecordKind> recordKinds_;
};

namespace detail {
template <class T, class Fn, class Arg>
MethodEntry MakeMethod(std::string name, MethodArgKind kind, Fn fn) {
  MethodEntry e;
  e.name = std::move(name);
  e.arg = kind;
  e.call = [fn](Reflected& target, const MethodArg& arg) {
    T& self = static_cast<T&>(target);
    if constexpr (std::is_void_v<Arg>) {
      (self.*fn)();
    } else {
      (self.*fn)(std::get<Arg>(arg));
    }
  };
  return e;
}
}  // namespace detail

template <class T>
MethodTable<T>& MethodTable<T>::Add(std::string name, void (T::*fn)()) {
  registry_.AddMethod(T::StaticType(),
                      detail::MakeMethod<T, decltype(fn), void>(std::move(name), MethodArgKind::None, fn));
  return *this;
}
template <class T>
MethodTable<T>& MethodTable<T>::Add(std::string name, void (T::*fn)(int)) {
  registry_.AddMethod(T::StaticType(),
                      detail::MakeMethod<T, decltype(fn), int>(std::move(name), MethodArgKind::Int, fn));
  return *this;
}
template <class T>
MethodTable<T>& MethodTable<T>::Add(std::string name, void (T::*fn)(float)) {
  registry_.AddMethod(T::StaticType(),
                      detail::MakeMethod<T, decltype(fn), float>(std::move(name), MethodArgKind::Float, fn));
  return *this;
}
template <class T>
MethodTable<T>& MethodTable<T>::Add(std::string name, void (T::*fn)(const std::string&)) {
  registry_.AddMethod(T::StaticType(), detail::MakeMethod<T, decltype(fn), std::string>(
                                           std::move(name), MethodArgKind::String, fn));
  return *this;
}
template <class T>
MethodTable<T>& MethodTable<T>::Add(std::string name, void (T::*fn)(Object*)) {
  registry_.AddMethod(T::StaticType(), detail::MakeMethod<T, decltype(fn), Object*>(
                                           std::move(name), MethodArgKind::Object, fn));
  return *this;
}

}  // namespace PX::Platform
