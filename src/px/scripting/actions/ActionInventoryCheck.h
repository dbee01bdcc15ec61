#pragma once
// "Inventory: Check": passes when the player carries the item; with doCount, when the number carried
// compares with intValue by intCondition. The player ID counts only when players can be switched with
// inventories of their own.

#include "px/scripting/ActionCheck.h"
#include "px/scripting/IntCondition.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

class ActionInventoryCheck : public ActionCheck {
  PX_ACTION(ActionInventoryCheck, ActionCheck)

  ItemTarget item;
  bool doCount = false;
  int intValue = 1;
  int intValueParameterID = -1;  // an Integer parameter that gives intValue
  IntCondition intCondition = IntCondition::EqualTo;
  int playerID = -1;

  ActionInventoryCheck() { DescribeKind("ActionInventoryCheck"); }

  void AssignValues(Parameters parameters) override;
  bool CheckCondition() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeInvID_ = 0;
  int runtimeIntValue_ = 1;
};

}  // namespace PX
