/*
 * Copies a package's managers into a References record and logs the count. A manager the package
 * leaves unset is not counted, and References keeps the one it already had.
 */
#include "px/core/ManagerPackage.h"

#include "px/core/PXDebug.h"

namespace PX {

void ManagerPackage::AssignManagers(References* references) const {
  if (!references) {
    PXDebug::LogError("Can't assign managers - no References file found in Resources folder.");
    return;
  }
  int copied = CopySetInto(*references);
  if (copied == 0) {
    PXDebug::Log(name + " No Mangers assigned.");
  } else {
    PXDebug::Log(name + " - (" + std::to_string(copied) +
                 (copied == 1 ? ") Manager assigned." : ") Managers assigned."));
  }
}

void ManagerPackage::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, name);
  VisitManagers(v);
}

}  // namespace PX
