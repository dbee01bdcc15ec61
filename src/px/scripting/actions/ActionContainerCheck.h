#pragma once
// "Container: Check": passes when the container holds the item; with doCount, when the count of its
// first slot with the item compares with intValue by intCondition. The container is named by constant ID.

#include "px/scripting/ActionCheck.h"
#include "px/scripting/IntCondition.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

class ActionContainerCheck : public ActionCheck {
  PX_ACTION(ActionContainerCheck, ActionCheck)

  int constantID = 0;  // the container's object
  ItemTarget item;
  bool doCount = false;
  int intValue = 1;
  IntCondition intCondition = IntCondition::EqualTo;

  ActionContainerCheck() { DescribeKind("ActionContainerCheck"); }

  void AssignValues(Parameters parameters) override { runtimeInvID_ = item.Assign(*this, parameters); }
  bool CheckCondition() override;
  void VisitFields(FieldVisitor& v) override;
  void CollectDataLinks(ActionDataLinks& links) const override;

 private:
  int runtimeInvID_ = 0;
};

}  // namespace PX
