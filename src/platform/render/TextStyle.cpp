/*
 * Lists the style's fields for a FieldVisitor; a new field reaches visitors only once it is named
 * here.
 */
#include "platform/render/TextStyle.h"

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

void TextStyle::VisitFields(FieldVisitor& v) {
  PX_FIELDS(v, fontSet, size, color, anchor, wrap, effects, outlineSize, effectColor, shadowOffset, direction,
            language, richText, visibleCodePoints);
}

}  // namespace PX::Platform
