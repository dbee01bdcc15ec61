#pragma once
// The items carried during play.

#include <string>

#include "px/core/Framework.h"
#include "px/interaction/HotspotEnums.h"

namespace PX {

class InvItem;

class RuntimeInventory : public Component {
  PX_TYPE(RuntimeInventory, Component)

  // Run start-up (and restart), called by the state handler: the game's starting items.
  virtual void OnStart() {}

  // The item the player holds; none until the carried items are kept.
  virtual InvItem* SelectedItem() const { return nullptr; }
  // How the held item is to be applied to a hotspot.
  virtual SelectItemMode SelectedItemMode() const { return SelectItemMode::Use; }
  virtual void SetSelectItemMode(SelectItemMode /*mode*/) {}
  // The label an item puts before a hotspot's name ("Use the key on", "Give the key to" with giving
  // allowed and the Give mode); empty for no item.
  virtual std::string GetHotspotPrefixLabel(const InvItem* /*item*/, int /*language*/,
                                            bool /*canGive*/) const {
    return {};
  }
  // The item with that ID; none until items are kept.
  virtual InvItem* GetItem(int /*id*/) const { return nullptr; }
  virtual int GetItemID(const InvItem* /*item*/) const { return -1; }
  // Deselects the selected item.
  virtual void SetNull() {}
  virtual void RemoveRecipes() {}
  // Empties the carried items.
  virtual void RemoveAllItems() {}
};

}  // namespace PX
