#pragma once
// A set of the eight managers that can be copied into References at once.

#include <string>

#include "px/core/References.h"

namespace PX {

class ManagerPackage : public Reflected, public ManagerSet {
  PX_TYPE(ManagerPackage, Reflected)

  std::string name = "ManagerPackage";

  bool IsFullyAssigned() const { return AllSet(); }
  // Copies each manager that is set into `references` and logs how many were copied.
  void AssignManagers(References* references) const;

  void VisitFields(FieldVisitor& v) override;
};

}  // namespace PX
