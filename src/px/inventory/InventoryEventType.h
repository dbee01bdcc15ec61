#pragma once
// What happened to an item of the inventory, as the event hub reports it.

namespace PX {

enum class InventoryEventType { Add = 0, Remove = 1, Select = 2, Deselect = 3 };

}  // namespace PX
