/*
 * Passes the base class's fields and then the sprite's own to a visitor, in a fixed order.
 */
#include "platform/render/SpriteRenderer.h"

#include "platform/world/FieldVisitor.h"

namespace PX::Platform {

void SpriteRenderer::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, sprite, color, flipX, flipY, sortingLayer, sortingOrder, pixelsPerUnit, pivot);
  PX_FIELDS(v, materialColor);
}

}  // namespace PX::Platform
