/*
 * Gives a list several endings at once: Ends returns all of them resolved, in order, and ignores
 * both arguments, so skipping follows the same branches.
 */
#include "px/scripting/actions/ActionParallel.h"

#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"

namespace PX {

ActionParallel::ActionParallel() {
  DescribeKind("ActionParallel");
  endings.resize(2);
}

std::unique_ptr<ActionParallel> ActionParallel::CreateNew(std::vector<ActionEnd> branches) {
  auto action = std::make_unique<ActionParallel>();
  action->endings = std::move(branches);
  // Must match the number of endings, so it is taken after the move, from the vector that now owns
  // them.
  action->numSockets = static_cast<int>(action->endings.size());
  return action;
}

std::vector<ActionEnd> ActionParallel::Ends(const Actions& /*actions*/, bool /*doSkip*/) const {
  std::vector<ActionEnd> resolved;
  resolved.reserve(endings.size());
  for (const ActionEnd& ending : endings) resolved.push_back(ending.Resolved());
  return resolved;
}

ActionEnd ActionParallel::EndingFor(int i) const {
  // An index outside the endings stops the branch.
  if (i < 0 || i >= static_cast<int>(endings.size())) return GenerateStopActionEnd();
  return endings[static_cast<std::size_t>(i)].Resolved();
}

void ActionParallel::CollectSkipSlots(std::vector<SkipSlot>& slots) {
  Super::CollectSkipSlots(slots);
  // The slots point into the vector, so endings must not be resized while they are in use. The
  // second ending's path is "endings/1/skipAction".
  for (std::size_t i = 0; i < endings.size(); ++i)
    slots.push_back(
        {&endings[i].skipAction, &endings[i].skipLabel, "endings/" + std::to_string(i) + "/skipAction"});
}

void ActionParallel::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, endings);
}

}  // namespace PX
