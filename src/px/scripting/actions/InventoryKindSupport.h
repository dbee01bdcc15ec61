#pragma once
// What the inventory and container kinds share: an item named by ID or by an InventoryItem parameter, the
// player whose inventory a kind acts on, and the container named by its constant ID.

#include "px/scripting/Action.h"

namespace PX {

class Container;
class RuntimeInventory;

struct ItemTarget {
  int invID = 0;
  int parameterID = -1;  // an InventoryItem parameter that names the item instead

  // This run's item ID.
  int Assign(const Action& owner, Action::Parameters parameters, const char* field = "invID") const;
  void VisitFields(FieldVisitor& v);
};

class InventoryKindSupport {
 public:
  // The run's inventory; logs through the action when there is none.
  static RuntimeInventory* Inventory(const Action& owner);
  // The player ID the kind uses: the given one only when players can be switched with separate
  // inventories, else -1 (the current player).
  static int EffectivePlayerID(int playerID);
  // The container on the object with that constant ID; logs through the action when there is none.
  static Container* FindContainer(const Action& owner, int constantID);
};

}  // namespace PX
