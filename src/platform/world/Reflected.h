#pragma once
// Root of everything created by class name and described field by field: components, actions, menu
// elements, strategies, and the configuration records.

#include "platform/world/TypeInfo.h"

namespace PX::Platform {

class FieldVisitor;

class Reflected {
 public:
  static const TypeInfo& StaticType() {
    static const TypeInfo kInfo = TypeInfo::Make<Reflected, void>("Reflected");
    return kInfo;
  }
  virtual ~Reflected() = default;
  virtual const TypeInfo& Type() const { return StaticType(); }

  // Describes the fields, base fields first: `Super::VisitFields(v); PX_FIELDS(v, speed, target);`.
  // One list drives loading, checking, cloning and saving.
  virtual void VisitFields(FieldVisitor&) {}

  bool IsA(const TypeInfo& type) const { return Type().IsA(type); }
  template <class T>
  bool Is() const {
    return IsA(T::StaticType());
  }
};

}  // namespace PX::Platform
