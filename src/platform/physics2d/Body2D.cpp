/*
 * Hands the body type to the field visitor, after the base's fields.
 */
#include "platform/physics2d/Body2D.h"

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

void Body2D::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, bodyType);
}

}  // namespace PX::Platform
