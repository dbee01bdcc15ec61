#pragma once
// One element of a menu (a button, a label, an inventory box, ...). The layout, drawing and clicks grow on
// this.

#include "px/core/Framework.h"

namespace PX {

class MenuElement : public Reflected {
  PX_TYPE(MenuElement, Reflected)

  // Hidden elements take no room and no clicks.
  bool isVisible = true;

  bool IsVisible() const { return isVisible; }

  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, isVisible);
  }
};

}  // namespace PX
