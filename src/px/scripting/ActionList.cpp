#include "px/scripting/ActionList.h"

namespace PX {

int ActionList::IndexOf(const Action* action) const {
  if (!action) return -1;
  for (std::size_t i = 0; i < actions.size(); ++i)
    if (actions[i].get() == action) return static_cast<int>(i);
  return -1;
}

void ActionList::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, actions);
}

}  // namespace PX
