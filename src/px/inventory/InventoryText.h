#pragma once
// A carried list as save text: "id:count" for every non-empty slot in slot order, joined by "|" (empty
// slots are not written, so gaps close when it is read back). Reading goes through the list-level Add, so
// the stacking and placement rules apply again; a malformed entry or a count below 1 is skipped with a
// warning, an unknown ID gets the inventory's "Cannot add" warning, and the rest of the text still loads.

#include <string>
#include <string_view>

#include "px/inventory/InvItem.h"

namespace PX {

class RuntimeInventory;

class InventoryText {
 public:
  static std::string Write(const InvItemList& list);
  static void WriteInto(const InvItemList& list, std::string& text);
  static InvItemList Read(std::string_view text, RuntimeInventory& inventory);
};

}  // namespace PX
