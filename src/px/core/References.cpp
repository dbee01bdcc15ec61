/*
 * Visits the fields of the managers first, then the record's own flag.
 */
#include "px/core/References.h"

namespace PX {

void References::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  VisitManagers(v);
  PX_FIELDS(v, viewingMenuManager);
}

}  // namespace PX
