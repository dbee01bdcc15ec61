#pragma once
// What the inventory needs of a menu element that shows carried items (the menus' inventory box, the demo
// bar): its kind, which item its first slot shows, how hovering labels, and its own click handling.

#include "platform/world/EnumInfo.h"
#include "px/interaction/MouseState.h"

namespace PX {

class Container;
class InvItem;
class Menu;

enum class InventoryBoxType {
  Default = 0,
  HotspotBased = 1,
  CustomScript = 2,
  DisplaySelected = 3,
  DisplayLastSelected = 4,
  Container = 5
};
PX_ENUM_NAMES(InventoryBoxType, Default, HotspotBased, CustomScript, DisplaySelected, DisplayLastSelected,
              Container)

class InventoryBox {
 public:
  virtual ~InventoryBox() = default;

  virtual InventoryBoxType BoxType() const = 0;
  // The index into the carried list shown in slot 0 (the box scrolls).
  virtual int Offset() const { return 0; }
  virtual bool UpdateHotspotLabelWhenHover() const { return false; }
  virtual bool IsIconOnly() const { return false; }
  // The item shown in that slot; null for an empty slot.
  virtual InvItem* GetItem(int slot) const = 0;
  // The box's own handling of a click in a slot, by the interaction method.
  virtual void HandleDefaultClick(MouseState mouseState, int slot, int interactionMethod) = 0;
  // A container box's click in a slot (taking the item out).
  virtual void ClickContainer(MouseState mouseState, int slot) {
    (void)mouseState;
    (void)slot;
  }
  // A hotspot-based box: the item its menu was opened for (clicks combine with it); null when none.
  virtual InvItem* MenuTargetItem() const { return nullptr; }
  // The menu the box is in recalculates its layout after a click.
  virtual void RecalculateMenu() {}
};

}  // namespace PX
