/*
 * Moves items into or out of a container, optionally trading them with the player's inventory.
 * AssignValues settles the item and amount for this run, and Run finds the container and inventory
 * before it changes either.
 */
#include "px/scripting/actions/ActionContainerSet.h"

#include <algorithm>

#include "px/inventory/Container.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ParameterBinding.h"

namespace PX {

void ActionContainerSet::AssignValues(Parameters parameters) {
  runtimeInvID_ = item.Assign(*this, parameters);
  // Reset on each run, so an amount from an earlier run cannot linger once setAmount is off.
  runtimeAmount_ = 1;
  if (setAmount) {
    runtimeAmount_ = amount;
    if (CheckParameterType(parameters, amountParameterID, {ParameterType::Integer}, "amount"))
      runtimeAmount_ = ParameterBinding::AssignInteger(parameters, amountParameterID, amount);
  }
}

float ActionContainerSet::Run() {
  Container* container = InventoryKindSupport::FindContainer(*this, constantID);
  if (!container) return 0.f;
  RuntimeInventory* inventory = withPlayer ? InventoryKindSupport::Inventory(*this) : nullptr;
  // A trade with the player needs both sides; without an inventory nothing is moved at all.
  if (withPlayer && !inventory) return 0.f;
  switch (containerAction) {
    case ContainerAction::Add: {
      int moved = runtimeAmount_;
      if (inventory) {
        // The player cannot give more than is carried: asked for 5 with 3 in the inventory, 3
        // move.
        moved = std::min(moved, inventory->GetCount(runtimeInvID_));
        if (moved < 1) return 0.f;
        // The container takes the items first, so if it refuses them the player keeps them.
        if (!container->Add(runtimeInvID_, moved)) return 0.f;
        inventory->Remove(runtimeInvID_, moved);
        return 0.f;
      }
      container->Add(runtimeInvID_, moved);
      break;
    }
    case ContainerAction::Remove: {
      int held = container->GetCount(runtimeInvID_);
      if (held < 1) return 0.f;
      // Asked for 5 from a slot holding 2, this moves 2; without setAmount the whole held count
      // moves.
      int moved = setAmount ? std::min(runtimeAmount_, held) : held;
      if (moved < 1) return 0.f;
      if (inventory) inventory->Add(runtimeInvID_, moved);
      container->Remove(runtimeInvID_, setAmount ? moved : -1);
      break;
    }
    case ContainerAction::RemoveAll:
      // The player's share is copied before RemoveAll, which empties the slots this loop reads.
      if (inventory)
        for (const ContainerItem& slot : container->items)
          if (inventory->CanTransferContainerItemsToInventory(slot))
            inventory->Add(slot.linkedID, slot.count);
      container->RemoveAll();
      break;
  }
  return 0.f;
}

void ActionContainerSet::CollectDataLinks(ActionDataLinks& links) const {
  links.Object(constantID, Container::StaticType(), "constantID");
}

void ActionContainerSet::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, containerAction, constantID);
  item.VisitFields(v);
  PX_FIELDS(v, setAmount, amount, amountParameterID, withPlayer);
}

}  // namespace PX
