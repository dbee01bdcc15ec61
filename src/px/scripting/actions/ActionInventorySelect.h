#pragma once
// "Inventory: Select": puts the item in hand (to use or to give, when giving is possible), or with
// deselect empties the hand. With addIfNotCarried an item not carried is added first; otherwise selecting
// it warns and nothing is selected. An item already in hand stays in hand.

#include "px/inventory/SelectItemMode.h"
#include "px/scripting/Action.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

class ActionInventorySelect : public Action {
  PX_ACTION(ActionInventorySelect, Action)

  bool deselect = false;
  ItemTarget item;
  SelectItemMode selectItemMode = SelectItemMode::Use;
  bool addIfNotCarried = false;

  ActionInventorySelect() { DescribeKind("ActionInventorySelect"); }

  void AssignValues(Parameters parameters) override { runtimeInvID_ = item.Assign(*this, parameters); }
  float Run() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeInvID_ = 0;
};

}  // namespace PX
