#pragma once
// The cursor manager record: the cursor's icons and how it is drawn.

#include "px/core/Framework.h"

namespace PX {

enum class CursorRendering { Software = 0, Hardware = 1 };
PX_ENUM_NAMES(CursorRendering, Software, Hardware)

class CursorManager : public Reflected {
  PX_TYPE(CursorManager, Reflected)

  CursorRendering cursorRendering = CursorRendering::Software;

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, cursorRendering);
  }
};

}  // namespace PX
