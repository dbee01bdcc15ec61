#pragma once
// The items carried during play.

#include "px/core/Framework.h"

namespace PX {

class RuntimeInventory : public Component {
  PX_TYPE(RuntimeInventory, Component)

  // Run start-up (and restart), called by the state handler: the game's starting items.
  virtual void OnStart() {}

  // Deselects the selected item.
  virtual void SetNull() {}
  virtual void RemoveRecipes() {}
  // Empties the carried items.
  virtual void RemoveAllItems() {}
};

}  // namespace PX
