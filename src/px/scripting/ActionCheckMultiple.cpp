/*
 * Turns an outcome number picked by a derived kind into the matching entry of endings, and exposes
 * those endings to label settling and field reading.
 */
#include "px/scripting/ActionCheckMultiple.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

ActionEnd ActionCheckMultiple::ProcessResult(int i, const Actions& /*actions*/) const {
  if (i < 0 || i >= static_cast<int>(endings.size())) return GenerateStopActionEnd();
  return endings[static_cast<std::size_t>(i)].Resolved();
}

// Slot pointers reach into the endings vector, so they must be used before endings is resized or
// replaced.
void ActionCheckMultiple::CollectSkipSlots(std::vector<SkipSlot>& slots) {
  Super::CollectSkipSlots(slots);
  for (std::size_t i = 0; i < endings.size(); ++i)
    slots.push_back(
        {&endings[i].skipAction, &endings[i].skipLabel, "endings/" + std::to_string(i) + "/skipAction"});
}

void ActionCheckMultiple::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, endings);
}

}  // namespace PX
