#pragma once
// "Inventory: Property to Variable": copies one property of an item into a variable. A carried item gives
// its own value (times the number held, with multiplyByCount); an item not carried gives its definition's.

#include "px/scripting/Action.h"
#include "px/scripting/VariableTarget.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

class ActionInvProperty : public Action {
  PX_ACTION(ActionInvProperty, Action)

  ItemTarget item;
  int propertyID = 0;
  bool multiplyByCount = false;
  VariableTarget target;

  ActionInvProperty() { DescribeKind("ActionInvProperty"); }

  void AssignParentList(ActionList* list) override { target.AssignParentList(list); }
  void AssignValues(Parameters parameters) override;
  float Run() override;
  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeInvID_ = 0;
};

}  // namespace PX
