/*
 * Hands a rectangle's position and size fields to a field visitor.
 */
#include "platform/render/Rect.h"

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

void Rect::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, x, y, width, height);
}

}  // namespace PX::Platform
