#pragma once
// Root of everything created by class name and described field by field: components, actions, menu
// elements, strategies, and the configuration records.

#include <string>
#include <vector>

#include "platform/world/TypeInfo.h"

namespace PX::Platform {

class FieldVisitor;

// What a value could not settle once its fields were read: where (a JSON Pointer below the value) and why.
// A problem with a warning code is a warning of that code (`pxtool check --no-warn` takes it); one without
// is an error.
struct ReadProblem {
  std::string pointer;
  std::string message;
  std::string warningCode;
};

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
  // Called by the data reader once every field of the value is read, so that the value can settle what its
  // fields name among each other (labels to indices); what it cannot settle it adds to `problems`.
  virtual void FieldsRead(std::vector<ReadProblem>& problems) { (void)problems; }
  // Called by the scene builder once every object and component of the build is read, so the links among
  // them are filled in: a component settles what depends on the values its links name.
  virtual void LinksRead(std::vector<ReadProblem>& problems) { (void)problems; }

  bool IsA(const TypeInfo& type) const { return Type().IsA(type); }
  template <class T>
  bool Is() const {
    return IsA(T::StaticType());
  }
};

}  // namespace PX::Platform
