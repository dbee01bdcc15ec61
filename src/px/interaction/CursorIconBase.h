#pragma once
// A picture the framework shows as an icon: a character's portrait, an expression's face. Still for now;
// the cursor's animated icons build on the same record.

#include "platform/render/Texture.h"
#include "px/core/Framework.h"

namespace PX {

struct CursorIconBase {
  AssetRef<Platform::Texture> texture;

  void VisitFields(FieldVisitor& v) { PX_FIELDS(v, texture); }
};

}  // namespace PX
