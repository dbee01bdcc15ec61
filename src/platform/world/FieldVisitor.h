#pragma once
// The field walk. A reflected type lists its fields once in VisitFields; each visitor (the JSON reader,
// the data checker, the JSON writer used for cloning and records) sees every field with its name.
// An empty name means "the current node itself" (list elements).

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/base/Color.h"
#include "platform/base/Quaternion.h"
#include "platform/base/Vector2.h"
#include "platform/base/Vector3.h"
#include "platform/world/AssetRef.h"
#include "platform/world/EnumInfo.h"
#include "platform/world/MacroForEach.h"
#include "platform/world/Ref.h"
#include "platform/world/Reflected.h"

namespace PX::Platform {

// A nested plain record (a struct with a non-virtual VisitFields).
class RecordAccess {
 public:
  virtual void Visit(FieldVisitor& v) = 0;

 protected:
  ~RecordAccess() = default;
};

// A std::vector of any visitable element type.
class ListAccess {
 public:
  virtual std::size_t Size() const = 0;
  virtual void Resize(std::size_t n) = 0;
  virtual void VisitElement(std::size_t index, FieldVisitor& v) = 0;

 protected:
  ~ListAccess() = default;
};

// An owned polymorphic value (std::unique_ptr<Base>), created by class name.
class OwnedAccess {
 public:
  virtual Reflected* Get() const = 0;
  virtual const TypeInfo& BaseType() const = 0;
  // Takes ownership; returns false (and deletes it) when it is not a BaseType.
  virtual bool Reset(Reflected* fresh) = 0;
  // What takes the place of a value whose class name is unknown: null (the slot stays empty) unless the
  // base type offers `static Base* StandInFor(std::string_view typeName)`, so that, say, a list of steps
  // keeps the place of a step of an unknown kind.
  virtual Reflected* StandInFor(std::string_view typeName) const = 0;
  // What a mistyped class name most likely means, when the base type offers
  // `static std::string Suggest(std::string_view typeName)`; empty otherwise.
  virtual std::string Suggest(std::string_view typeName) const = 0;

 protected:
  ~OwnedAccess() = default;
};

class FieldVisitor {
 public:
  virtual ~FieldVisitor() = default;
  virtual void Value(std::string_view name, bool& v) = 0;
  virtual void Value(std::string_view name, int& v) = 0;
  virtual void Value(std::string_view name, float& v) = 0;
  virtual void Value(std::string_view name, double& v) = 0;
  virtual void Value(std::string_view name, std::string& v) = 0;
  virtual void Value(std::string_view name, Vector2& v) = 0;
  virtual void Value(std::string_view name, Vector3& v) = 0;
  virtual void Value(std::string_view name, Quaternion& v) = 0;
  virtual void Value(std::string_view name, Color& v) = 0;
  virtual void Enum(std::string_view name, int& value, const EnumInfo& info) = 0;
  // A handle to a scene object or component of (at least) the target type.
  virtual void Reference(std::string_view name, RefBase& ref, const TypeInfo& target) = 0;
  virtual void Asset(std::string_view name, AssetSlot& asset) = 0;
  virtual void Record(std::string_view name, RecordAccess& record) = 0;
  virtual void List(std::string_view name, ListAccess& list) = 0;
  virtual void Owned(std::string_view name, OwnedAccess& owned) = 0;
  // An index that designers may also give by a label ("skipAction": "Ending"): a number, or text of digits
  // only, sets `index` (and clears `label`); other text sets `label`, which the owner settles in FieldsRead.
  // Visitors that only know numbers see the index.
  virtual void IndexOrLabel(std::string_view name, int& index, std::string& label) {
    (void)label;
    Value(name, index);
  }
  // The ID of a designer's record of `kind` ("inventory item"), which designers may also give by its label
  // ("invID": "Key"); the reader settles a label to the ID, text of digits only stays an ID. Visitors that
  // only know numbers see the ID.
  virtual void RecordID(std::string_view name, int& id, std::string_view kind) {
    (void)kind;
    Value(name, id);
  }
};

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& member);

namespace detail {

template <class T>
struct IsRef : std::false_type {};
template <class U>
struct IsRef<Ref<U>> : std::true_type {
  using Target = U;
};
template <class T>
struct IsVector : std::false_type {};
template <class U, class A>
struct IsVector<std::vector<U, A>> : std::true_type {
  using Element = U;
};
template <class T>
struct IsUniquePtr : std::false_type {};
template <class U>
struct IsUniquePtr<std::unique_ptr<U>> : std::true_type {
  using Element = U;
};

template <class T>
class RecordAccessOf final : public RecordAccess {
 public:
  explicit RecordAccessOf(T& r) : r_(r) {}
  void Visit(FieldVisitor& v) override { r_.VisitFields(v); }

 private:
  T& r_;
};

template <class U>
class VectorAccess final : public ListAccess {
 public:
  explicit VectorAccess(std::vector<U>& v) : v_(v) {}
  std::size_t Size() const override { return v_.size(); }
  void Resize(std::size_t n) override { v_.resize(n); }
  void VisitElement(std::size_t i, FieldVisitor& v) override { Field(v, {}, v_[i]); }

 private:
  std::vector<U>& v_;
};

template <class U>
class UniquePtrAccess final : public OwnedAccess {
 public:
  explicit UniquePtrAccess(std::unique_ptr<U>& p) : p_(p) {}
  Reflected* Get() const override { return p_.get(); }
  const TypeInfo& BaseType() const override { return U::StaticType(); }
  bool Reset(Reflected* fresh) override {
    if (!fresh) {
      p_.reset();
      return true;
    }
    if (!fresh->IsA(U::StaticType())) {
      delete fresh;
      return false;
    }
    p_.reset(static_cast<U*>(fresh));
    return true;
  }
  Reflected* StandInFor(std::string_view typeName) const override {
    if constexpr (requires { U::StandInFor(typeName); }) {
      return U::StandInFor(typeName);
    } else {
      return nullptr;
    }
  }
  std::string Suggest(std::string_view typeName) const override {
    if constexpr (requires { U::Suggest(typeName); }) {
      return U::Suggest(typeName);
    } else {
      return {};
    }
  }

 private:
  std::unique_ptr<U>& p_;
};

}  // namespace detail

template <class T>
void Field(FieldVisitor& v, std::string_view name, T& member) {
  if constexpr (std::is_same_v<T, bool> || std::is_same_v<T, int> || std::is_same_v<T, float> ||
                std::is_same_v<T, double> || std::is_same_v<T, std::string> || std::is_same_v<T, Vector2> ||
                std::is_same_v<T, Vector3> || std::is_same_v<T, Quaternion> || std::is_same_v<T, Color>) {
    v.Value(name, member);
  } else if constexpr (NamedEnum<T>) {
    int value = static_cast<int>(member);
    v.Enum(name, value, EnumInfoOf<T>());
    member = static_cast<T>(value);
  } else if constexpr (detail::IsRef<T>::value) {
    v.Reference(name, member, detail::IsRef<T>::Target::StaticType());
  } else if constexpr (std::is_base_of_v<AssetSlot, T>) {
    v.Asset(name, member);
  } else if constexpr (detail::IsVector<T>::value) {
    static_assert(!std::is_same_v<T, std::vector<bool>>, "use std::vector<int> for flags");
    detail::VectorAccess<typename detail::IsVector<T>::Element> access(member);
    v.List(name, access);
  } else if constexpr (detail::IsUniquePtr<T>::value) {
    detail::UniquePtrAccess<typename detail::IsUniquePtr<T>::Element> access(member);
    v.Owned(name, access);
  } else if constexpr (requires { member.VisitFields(v); }) {
    detail::RecordAccessOf<T> access(member);
    v.Record(name, access);
  } else {
    static_assert(sizeof(T) == 0, "this field type cannot be visited");
  }
}

namespace detail {

class RecordIDListAccess final : public ListAccess {
 public:
  RecordIDListAccess(std::vector<int>& ids, std::string_view kind) : ids_(ids), kind_(kind) {}
  std::size_t Size() const override { return ids_.size(); }
  void Resize(std::size_t n) override { ids_.resize(n); }
  void VisitElement(std::size_t i, FieldVisitor& v) override { v.RecordID({}, ids_[i], kind_); }

 private:
  std::vector<int>& ids_;
  std::string_view kind_;
};

}  // namespace detail

// A list of IDs of records of `kind`, each of which designers may give by label (["Letter", 3]).
inline void RecordIDList(FieldVisitor& v, std::string_view name, std::vector<int>& ids,
                         std::string_view kind) {
  detail::RecordIDListAccess access(ids, kind);
  v.List(name, access);
}

}  // namespace PX::Platform

#define PX_FIELD_ENTRY_(v, member) ::PX::Platform::Field(v, #member, member);
// PX_FIELDS(v, a, b, c): visits members a, b and c under their own names.
#define PX_FIELDS(v, ...) PX_FOR_EACH_ARG(PX_FIELD_ENTRY_, v, __VA_ARGS__)
