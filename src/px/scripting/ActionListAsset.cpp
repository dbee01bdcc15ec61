#include "px/scripting/ActionListAsset.h"

namespace PX {

void ActionListAsset::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, actions);
}

}  // namespace PX
