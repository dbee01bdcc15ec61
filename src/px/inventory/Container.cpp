/*
 * Stores a container's items as a vector of slots and changes it in one of two ways, depending on
 * the reordering setting. With reordering on, emptying a slot in the middle leaves a gap that a
 * later addition can fill; with it off, the slot is erased and those behind it move up. Stacking
 * and category rules come from the item's definition, so an item without one cannot be added.
 * Creation applies the same rules to the slots already stored. Returned slot pointers point into
 * the vector, so they last only until slots are added or erased.
 */
#include "px/inventory/Container.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/PlayerInput.h"
#include "px/inventory/InventoryManager.h"

namespace PX {

namespace {
bool CanReorder() {
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings && settings->canReorderItems;
}

const InvItem* Definition(int id) {
  const InventoryManager* manager = KickStarter::inventoryManager();
  return manager ? manager->GetItem(id) : nullptr;
}

// Adds in 64 bits and clamps to the int range, so a huge stack stays at the limit instead of
// wrapping to a negative count.
int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, std::numeric_limits<int>::min(),
                                                   std::numeric_limits<int>::max()));
}
}  // namespace

void Container::Created() {
  ClearWrongItems();
}

void Container::Interact() {
  if (PlayerInput* input = KickStarter::playerInput()) input->activeContainer = Ref<Container>(this);
}

bool Container::InCategories(int binID) const {
  return !limitToCategory || std::find(categoryIDs.begin(), categoryIDs.end(), binID) != categoryIDs.end();
}

// Sorts the IDs of the filled slots and steps past each match, which yields the lowest gap: 0, 1
// and 3 give 2. Empty slots are left out, so their IDs can be taken again.
int Container::NewContainerItemID() const {
  std::vector<int> taken;
  for (const ContainerItem& item : items)
    if (!item.IsEmpty()) taken.push_back(item.id);
  std::sort(taken.begin(), taken.end());
  int candidate = 0;
  for (int id : taken)
    if (id == candidate) ++candidate;
  return candidate;
}

bool Container::Add(int id, int amount) {
  const InvItem* definition = Definition(id);
  if (!definition || amount < 1) return false;
  if (definition->canCarryMultiple) {
    // A stackable item joins the first slot that already holds it, and that slot keeps its ID.
    for (ContainerItem& item : items)
      if (item.linkedID == id) {
        item.count = SaturatingAdd(item.count, amount);
        return true;
      }
  }
  if (!InCategories(definition->binID)) return false;
  // An item that cannot stack goes in as a single unit, whatever the amount.
  ContainerItem added{id, definition->canCarryMultiple ? amount : 1, NewContainerItemID()};
  // Gaps are refilled only with reordering on; otherwise the new slot goes to the end.
  if (CanReorder()) {
    auto empty = std::find_if(items.begin(), items.end(), [](const ContainerItem& i) { return i.IsEmpty(); });
    if (empty != items.end()) {
      *empty = added;
      return true;
    }
  }
  items.push_back(added);
  return true;
}

void Container::EmptySlot(std::size_t index) {
  if (index >= items.size()) return;
  // A gap is kept only when slots follow it, so that they hold their positions. The last slot has
  // none behind it and is erased in either mode.
  if (CanReorder() && index + 1 < items.size()) {
    items[index].linkedID = -1;
    items[index].count = 0;
  } else {
    items.erase(items.begin() + static_cast<std::ptrdiff_t>(index));
  }
}

void Container::Remove(ContainerItem& containerItem, int amount) {
  // The index is worked out from the slot's address, so the reference must be to an element of
  // this container's items, not to a copy.
  auto index = static_cast<std::size_t>(&containerItem - items.data());
  if (index >= items.size() || containerItem.IsEmpty()) return;
  if (amount >= 0) {
    // Taking 2 from a count of 5 leaves 3 and the slot stays; taking 5 or more falls through and
    // empties it.
    containerItem.count -= amount;
    if (containerItem.count > 0) return;
  }
  EmptySlot(index);
}

void Container::Remove(int id, int amount, bool removeAllInstances) {
  for (std::size_t i = 0; i < items.size();) {
    if (items[i].linkedID != id) {
      ++i;
      continue;
    }
    std::size_t before = items.size();
    Remove(items[i], amount);
    if (!removeAllInstances) return;
    // If the slot was erased, the next one has moved into index i, so i must stay or that slot
    // would be skipped. An unchanged size means the slot was reduced or left as a gap, and the
    // loop moves on.
    if (items.size() == before) ++i;
  }
}

void Container::RemoveAll() {
  items.clear();
}

int Container::GetCount(int id) const {
  for (const ContainerItem& item : items)
    if (item.linkedID == id) return item.count;
  return 0;
}

ContainerItem* Container::InsertAt(int itemID, int index, int count) {
  const InvItem* definition = Definition(itemID);
  if (!definition || index < 0 || count < 1) return nullptr;
  auto at = static_cast<std::size_t>(index);
  // The count is forced to 1 before any branch uses it, so every path below stores a single unit.
  if (!definition->canCarryMultiple) count = 1;
  if (at < items.size()) {
    ContainerItem& there = items[at];
    if (there.linkedID == itemID && definition->canCarryMultiple) {
      there.count = SaturatingAdd(there.count, count);
      return &there;
    }
    if (there.IsEmpty() && CanReorder()) {
      there = ContainerItem{itemID, count, NewContainerItemID()};
      return &there;
    }
    // The new ID is taken before the insertion, while the vector holds only the existing slots.
    ContainerItem inserted{itemID, count, NewContainerItemID()};
    return &*items.insert(items.begin() + index, inserted);
  }
  while (items.size() < at) items.push_back(ContainerItem{-1, 0, 0});
  // Index 4 in a container of two slots first gets empty slots at 2 and 3, so the item lands at 4.
  items.push_back(ContainerItem{itemID, count, NewContainerItemID()});
  return &items.back();
}

std::vector<ContainerItem*> Container::GetItemsWithInvID(int id) {
  std::vector<ContainerItem*> found;
  for (ContainerItem& item : items)
    if (item.linkedID == id) found.push_back(&item);
  return found;
}

ContainerItem* Container::GetItem(int containerItemID) {
  // Empty slots are skipped because they can carry an ID that a filled slot also has.
  for (ContainerItem& item : items)
    if (!item.IsEmpty() && item.id == containerItemID) return &item;
  return nullptr;
}

int Container::Count() const {
  int total = 0;
  for (const ContainerItem& item : items)
    if (!item.IsEmpty()) total = SaturatingAdd(total, item.count);
  return total;
}

int Container::FilledSlots() const {
  return static_cast<int>(
      std::count_if(items.begin(), items.end(), [](const ContainerItem& i) { return !i.IsEmpty(); }));
}

void Container::ClearWrongItems() {
  bool reorder = CanReorder();
  // Items outside the categories: marked empty when reordering, else taken out.
  for (std::size_t i = 0; i < items.size();) {
    const InvItem* definition = items[i].IsEmpty() ? nullptr : Definition(items[i].linkedID);
    // An item whose definition is gone counts as wrong too, even when the container has no
    // category limit.
    bool wrong = !items[i].IsEmpty() && (!definition || !InCategories(definition->binID));
    if (!wrong) {
      ++i;
      continue;
    }
    if (reorder) {
      items[i] = ContainerItem{-1, 0, items[i].id};
      ++i;
    } else {
      items.erase(items.begin() + static_cast<std::ptrdiff_t>(i));
    }
  }
  // Separate-slot stacks become slots of one each.
  for (std::size_t i = 0; i < items.size(); ++i) {
    const InvItem* definition = items[i].IsEmpty() ? nullptr : Definition(items[i].linkedID);
    if (!definition || !definition->canCarryMultiple || !definition->useSeparateSlots || items[i].count <= 1)
      continue;
    // A count of 3 becomes 1 here, and two single units are inserted right behind it. Each unit
    // asks for its ID after the previous one is in place, so the new IDs differ.
    int extra = items[i].count - 1;
    items[i].count = 1;
    for (int n = 0; n < extra; ++n) {
      ContainerItem unit{items[i].linkedID, 1, NewContainerItemID()};
      items.insert(items.begin() + static_cast<std::ptrdiff_t>(i) + 1 + n, unit);
    }
    // Skips the units just inserted, as they are already single.
    i += static_cast<std::size_t>(extra);
  }
  // Give every filled slot an ID of its own.
  for (std::size_t i = 0; i < items.size(); ++i) {
    if (items[i].IsEmpty()) continue;
    // Only earlier slots are compared, so the first holder of an ID keeps it and later ones are
    // renumbered.
    bool duplicate = std::any_of(items.begin(), items.begin() + static_cast<std::ptrdiff_t>(i),
                                 [&](const ContainerItem& e) { return !e.IsEmpty() && e.id == items[i].id; });
    if (duplicate) items[i].id = NewContainerItemID();
  }
  // The cut comes last, so it counts the slots made by splitting stacks, and empty slots as well.
  if (maxSlots > 0 && items.size() > static_cast<std::size_t>(maxSlots))
    items.resize(static_cast<std::size_t>(maxSlots));
}

}  // namespace PX
