#pragma once
// "Inventory: Check selected": passes when the item (or, with anyItem, any item) is in hand; with
// checkMode, only when it is held for selectItemMode (used or given).

#include "px/inventory/SelectItemMode.h"
#include "px/scripting/ActionCheck.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

class ActionInventoryCheckSelected : public ActionCheck {
  PX_ACTION(ActionInventoryCheckSelected, ActionCheck)

  bool anyItem = false;
  ItemTarget item;
  bool checkMode = false;
  SelectItemMode selectItemMode = SelectItemMode::Use;

  ActionInventoryCheckSelected() { DescribeKind("ActionInventoryCheckSelected"); }

  void AssignValues(Parameters parameters) override { runtimeInvID_ = item.Assign(*this, parameters); }
  bool CheckCondition() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeInvID_ = 0;
};

}  // namespace PX
