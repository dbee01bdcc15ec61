/*
 * Looks up a container by constant ID and tests the item chosen in AssignValues, either for mere
 * presence or by comparing its count.
 */
#include "px/scripting/actions/ActionContainerCheck.h"

#include "px/inventory/Container.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ValueComparison.h"

namespace PX {

bool ActionContainerCheck::CheckCondition() {
  Container* container = InventoryKindSupport::FindContainer(*this, constantID);
  // A missing container fails the check whatever the condition, even one that a count of 0 would
  // meet.
  if (!container) return false;
  int count = container->GetCount(runtimeInvID_);
  return doCount ? ValueComparison::Numbers(intCondition, count, intValue) : count > 0;
}

void ActionContainerCheck::CollectDataLinks(ActionDataLinks& links) const {
  links.Object(constantID, Container::StaticType(), "constantID");
}

void ActionContainerCheck::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, constantID);
  item.VisitFields(v);
  PX_FIELDS(v, doCount, intValue, intCondition);
}

}  // namespace PX
