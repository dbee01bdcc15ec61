#pragma once
// "Inventory: Add or remove": gives the player an item, takes one away (or the last one carried), or puts
// one item in place of another, with an amount. The player ID counts only when players can be switched
// with inventories of their own; otherwise the current player's inventory changes. Removing or replacing
// the item in hand deselects it first.

#include <memory>

#include "px/inventory/InvAction.h"
#include "px/scripting/Action.h"

namespace PX {

class ActionInventorySet : public Action {
  PX_ACTION(ActionInventorySet, Action)

  InvAction invAction = InvAction::Add;
  int invID = 0;         // the item added or removed
  int parameterID = -1;  // an InventoryItem parameter that gives invID instead
  int invIDReplace = 0;  // with Replace: the item taken away
  int replaceParameterID = -1;
  bool setAmount = false;  // off: one is added, and all are removed
  int amount = 1;
  int amountParameterID = -1;  // an Integer parameter that gives the amount
  int playerID = -1;           // whose inventory, when players can be switched; -1: the current player's
  bool addToFront = false;
  bool removeLast = false;  // with Remove: the last item carried instead of invID

  ActionInventorySet();
  static std::unique_ptr<ActionInventorySet> CreateNew_Add(int itemID, bool addToFront = false,
                                                           int amountToAdd = 1, int playerID = -1);
  // Without removeAllInstances, amountToRemove of the item are taken away.
  static std::unique_ptr<ActionInventorySet> CreateNew_Remove(int itemID, bool removeAllInstances = true,
                                                              int amountToRemove = 1, int playerID = -1);
  static std::unique_ptr<ActionInventorySet> CreateNew_Replace(int itemIDToAdd, int itemIDToRemove,
                                                               int amountToAdd = 1);

  void AssignValues(Parameters parameters) override;
  float Run() override;

  // The item, the replaced item and the amount worked out for this run.
  int RuntimeInvID() const { return runtimeInvID_; }
  int RuntimeInvIDReplace() const { return runtimeInvIDReplace_; }
  int RuntimeAmount() const { return runtimeAmount_; }

  void VisitFields(FieldVisitor& v) override;

 private:
  int runtimeInvID_ = 0;
  int runtimeInvIDReplace_ = 0;
  int runtimeAmount_ = 1;
};

}  // namespace PX
