/*
 * Adds, removes or replaces items in the inventory. AssignValues works out the item IDs and the
 * amount from the fields and parameters, and Run acts on those results, so it must come after. The
 * factories only fill in the authored fields. Removal has the most branches: the last item,
 * another player's item, or the current player's.
 */
#include "px/scripting/actions/ActionInventorySet.h"

#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/RecordKinds.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/actions/InventoryKindSupport.h"

namespace PX {

ActionInventorySet::ActionInventorySet() {
  DescribeKind("ActionInventorySet");
}

std::unique_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Add(int itemID, bool addToFront,
                                                                      int amountToAdd, int playerID) {
  auto action = std::make_unique<ActionInventorySet>();
  action->invAction = InvAction::Add;
  action->invID = itemID;
  action->addToFront = addToFront;
  // Needed for the amount to count, as AssignValues otherwise uses 1.
  action->setAmount = true;
  action->amount = amountToAdd;
  action->playerID = playerID;
  return action;
}

std::unique_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Remove(int itemID, bool removeAllInstances,
                                                                         int amountToRemove, int playerID) {
  auto action = std::make_unique<ActionInventorySet>();
  action->invAction = InvAction::Remove;
  action->invID = itemID;
  // Removing all is expressed as no set amount: with removeAllInstances true, amountToRemove is
  // stored but Run does not use it.
  action->setAmount = !removeAllInstances;
  action->amount = amountToRemove;
  action->playerID = playerID;
  return action;
}

std::unique_ptr<ActionInventorySet> ActionInventorySet::CreateNew_Replace(int itemIDToAdd, int itemIDToRemove,
                                                                          int amountToAdd) {
  auto action = std::make_unique<ActionInventorySet>();
  action->invAction = InvAction::Replace;
  // invID is the item coming in and invIDReplace the one going out.
  action->invID = itemIDToAdd;
  action->invIDReplace = itemIDToRemove;
  action->setAmount = true;
  action->amount = amountToAdd;
  return action;
}

void ActionInventorySet::AssignValues(Parameters parameters) {
  runtimeInvID_ = invID;
  if (CheckParameterType(parameters, parameterID, {ParameterType::InventoryItem}, "invID"))
    runtimeInvID_ = ParameterBinding::AssignInvItemID(parameters, parameterID, invID);
  runtimeInvIDReplace_ = invIDReplace;
  if (CheckParameterType(parameters, replaceParameterID, {ParameterType::InventoryItem}, "invIDReplace"))
    runtimeInvIDReplace_ = ParameterBinding::AssignInvItemID(parameters, replaceParameterID, invIDReplace);
  // Starting from 1 resets what an earlier run left. With setAmount off, Add and Replace use this
  // 1, while Remove calls the overload that takes no amount.
  runtimeAmount_ = 1;
  if (setAmount) {
    runtimeAmount_ = amount;
    if (CheckParameterType(parameters, amountParameterID, {ParameterType::Integer}, "amount"))
      runtimeAmount_ = ParameterBinding::AssignInteger(parameters, amountParameterID, amount);
  }
}

float ActionInventorySet::Run() {
  RuntimeInventory* inventory = InventoryKindSupport::Inventory(*this);
  if (!inventory) return 0.f;
  const int player = InventoryKindSupport::EffectivePlayerID(playerID);
  const Player* current = KickStarter::player();
  // True only for a real ID that is not the current player's. With current player 2, an ID of 2 or
  // -1 gives false and 3 gives true; with no current player, any ID of 0 or more gives true.
  const bool otherPlayer = player >= 0 && !(current && current->ID == player);
  InvItem* selected = inventory->SelectedItem();
  switch (invAction) {
    case InvAction::Add:
      inventory->Add(runtimeInvID_, runtimeAmount_, false, player, addToFront);
      break;
    case InvAction::Remove:
      if (removeLast) {
        // Walks from the back and skips empty slots, so the last real item goes even when the list
        // ends in gaps. An empty list changes nothing.
        for (auto it = inventory->localItems.rbegin(); it != inventory->localItems.rend(); ++it)
          if (*it) {
            // The loop is left right after this call, because removing may alter the list that the
            // iterator points into.
            inventory->Remove(it->get(), -1);
            break;
          }
        break;
      }
      // Handled before the deselection below, so taking an item from another player leaves the
      // current player's hand alone.
      if (otherPlayer) {
        if (setAmount)
          inventory->RemoveFromOtherPlayer(runtimeInvID_, runtimeAmount_, player);
        else
          inventory->RemoveFromOtherPlayer(runtimeInvID_, player);
        break;
      }
      // Deselects before removing, so the hand does not hold an item that is being taken away.
      // This happens even if a set amount leaves some behind: removing 1 of 5 still empties the
      // hand.
      if (selected && selected->id == runtimeInvID_) inventory->SetNull();
      if (setAmount)
        inventory->Remove(runtimeInvID_, runtimeAmount_);
      else
        inventory->Remove(runtimeInvID_);
      break;
    case InvAction::Replace:
      // Checks the outgoing item, not the incoming one, since that is what leaves the inventory.
      if (selected && selected->id == runtimeInvIDReplace_) inventory->SetNull();
      inventory->Replace(runtimeInvID_, runtimeInvIDReplace_, runtimeAmount_);
      break;
  }
  return 0.f;
}

void ActionInventorySet::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, invAction);
  v.RecordID("invID", invID, RecordKinds::kInventoryItem);
  PX_FIELDS(v, parameterID);
  v.RecordID("invIDReplace", invIDReplace, RecordKinds::kInventoryItem);
  PX_FIELDS(v, replaceParameterID, setAmount, amount, amountParameterID, playerID, addToFront, removeLast);
}

}  // namespace PX
