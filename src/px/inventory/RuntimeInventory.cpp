/*
 * Keeps the list the current player carries and everything that refers to it: the selection, the
 * hovered item, the highlight and the crafting grid. Adding goes through AddToList and
 * PlaceNewRecord, removing by ID through RemoveFromList; both work on any list, and only
 * localItems raises events. Removal events go out before the record leaves, addition events after
 * it is in. Listeners may change the list meanwhile, so records are held by shared pointer and
 * slots looked up again afterwards. Another player's list lives as text in the save system and is
 * read, changed and written back.
 */
#include "px/inventory/RuntimeInventory.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "platform/base/NumberText.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/core/PXDebug.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/inventory/InventoryEventType.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/InventoryText.h"
#include "px/menus/PlayerMenus.h"
#include "px/persistence/SaveSystem.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/AdvGame.h"

namespace PX {

namespace {

constexpr int kIntMax = std::numeric_limits<int>::max();
constexpr int kIntMin = std::numeric_limits<int>::min();

// Adds in 64 bits and clamps, so a full stack stays full: 2147483647 plus 1 is still 2147483647.
int SaturatingAdd(int a, int b) {
  return static_cast<int>(std::clamp<std::int64_t>(std::int64_t{a} + b, kIntMin, kIntMax));
}

int ClampToInt(std::int64_t value) {
  return static_cast<int>(std::clamp<std::int64_t>(value, kIntMin, kIntMax));
}

void WarnCannotAdd(int id) {
  PXDebug::LogWarning("Cannot add inventory with ID=" + Platform::FormatInt(id) +
                      ", because it cannot be found in the Inventory Manager.");
}

// Lists are named by path in designers' data and loaded on first use: a slot with a path is set.
bool HasList(const AssetRef<ActionListAsset>& list) {
  return list.IsSet() || !list.path.empty();
}

// The list of the target's combine interaction with the used item: the first pair naming it whose list is
// set. Uneven lists pair up to the shorter one.
const AssetRef<ActionListAsset>* FindCombine(const InvItem& target, int usedID) {
  std::size_t pairs = std::min(target.combineID.size(), target.combineActionList.size());
  for (std::size_t i = 0; i < pairs; ++i)
    if (target.combineID[i] == usedID && HasList(target.combineActionList[i]))
      return &target.combineActionList[i];
  return nullptr;
}

}  // namespace

// Falls back to a default-constructed record when there is no settings manager, so callers can
// read settings without a null check.
const SettingsManager& RuntimeInventory::Settings() {
  static const SettingsManager defaults;
  const SettingsManager* settings = KickStarter::settingsManager();
  return settings ? *settings : defaults;
}

const InvItem* RuntimeInventory::Definition(int id) const {
  const InventoryManager* manager = KickStarter::inventoryManager();
  return manager ? manager->GetItem(id) : nullptr;
}

// --- Start-up ------------------------------------------------------------------------------------------

void RuntimeInventory::OnStart() {
  // The selection is cleared while the old list still owns its records. SetNull raises Deselect
  // only for a carried item, so clearing localItems first would lose that event.
  SetNull();
  hoverItem.Reset();
  showHoverLabel = true;
  craftingItems.clear();
  localItems.clear();
  uncarriedSelection_.reset();
  GetItemsOnStart();
  // The run works with its own copies of the unhandled lists: Combine reads this unhandledCombine
  // and not the manager's.
  if (const InventoryManager* manager = KickStarter::inventoryManager()) {
    unhandledCombine = manager->unhandledCombine;
    unhandledHotspot = manager->unhandledHotspot;
    unhandledGive = manager->unhandledGive;
  }
  RefreshBoxes();
}

void RuntimeInventory::GetItemsOnStart() {
  const InventoryManager* manager = KickStarter::inventoryManager();
  if (!manager) {
    PXDebug::LogError("No Inventory Manager found - please use the Pennatrix window to create one.");
    return;
  }
  const SettingsManager& settings = Settings();
  const Player* player = KickStarter::player();
  for (const InvItem& definition : manager->items) {
    if (!definition.carryOnStart) continue;
    // The item goes to another player only when switching is allowed, inventories are separate,
    // the definition names its own player and that is not the current one. With player 0 active,
    // an item with carryOnStartID 2 goes into player 2's stored list. Without a current player it
    // stays in the local list.
    bool otherOwner = settings.playerSwitching == PlayerSwitching::Allow && !settings.shareInventory &&
                      definition.carryOnStartNotDefault && player && definition.carryOnStartID != player->ID;
    // A stackable item with a start count of 0 or less is not handed out at all, while a single
    // item ignores its count and starts as one.
    if (definition.canCarryMultiple && definition.count <= 0) continue;
    int count = definition.canCarryMultiple ? definition.count : 1;
    if (otherOwner) {
      Add(definition.id, count, false, definition.carryOnStartID, false);
      continue;
    }
    bool separate = definition.canCarryMultiple && definition.useSeparateSlots;
    // A start count of 3 gives three records of 1 with separate slots, otherwise one record of 3.
    // The records are appended directly, without events or box refreshes; OnStart refreshes once
    // afterwards.
    for (int placed = 0; placed < (separate ? count : 1); ++placed) {
      auto copy = InvItem::MakeCarriedCopy(definition, manager);
      copy->count = separate ? 1 : count;
      localItems.push_back(std::move(copy));
    }
  }
}

void RuntimeInventory::AfterLoad() {
  // A loading scene, or a scene without scene settings, leaves the inventory as it is.
  if (KickStarter::IsInLoadingScene() || !KickStarter::sceneSettings()) return;
  // Items lying in the crafting grid go back to the carried list first. Then the selection goes,
  // and with lastSelectedItem reset, ReselectLastItem does nothing until something is selected
  // again.
  RemoveRecipes();
  SetNull();
  lastSelectedItem.Reset();
}

// --- Adding --------------------------------------------------------------------------------------------

void RuntimeInventory::Add(int id, int amount, bool selectAfter, int playerID, bool addToFront) {
  if (amount < 1) return;
  if (!IsCurrentPlayer(playerID)) {
    // The stored text becomes a temporary list, which is changed and written back. No event is
    // raised and selectAfter is not passed on, since only the current player's items can be
    // selected.
    InvItemList list = OtherPlayerList(playerID);
    AddToList(id, amount, list, false, addToFront);
    StoreOtherPlayerList(playerID, list);
    return;
  }
  AddResult result = AddToList(id, amount, localItems, selectAfter, addToFront);
  // Reports the units really gained. A single item that was already carried gains 0, so no event
  // goes out. With selectAfter, the Select event has already been raised inside AddToList.
  if (result.added > 0) RaiseChange(result.record, static_cast<int>(InventoryEventType::Add), result.added);
}

void RuntimeInventory::Add(const std::string& name, int amount, bool selectAfter, int playerID,
                           bool addToFront) {
  const InventoryManager* manager = KickStarter::inventoryManager();
  const InvItem* definition = manager ? manager->GetItem(name) : nullptr;
  if (!definition) {
    PXDebug::LogWarning("Cannot add inventory named '" + name +
                        "', because it cannot be found in the Inventory Manager.");
    return;
  }
  Add(definition->id, amount, selectAfter, playerID, addToFront);
}

InvItemList& RuntimeInventory::Add(int id, int amount, InvItemList& list, bool selectAfter, bool addToFront) {
  AddToList(id, amount, list, selectAfter, addToFront);
  return list;
}

RuntimeInventory::AddResult RuntimeInventory::AddToList(int id, int amount, InvItemList& list,
                                                        bool selectAfter, bool addToFront) {
  // The list is recognised by its address. Only the local list may change the selection, because
  // SelectRecord looks for the record's owner there.
  bool isLocal = &list == &localItems;
  selectAfter = selectAfter && isLocal;
  CompactIfNotReordering(list);

  // 2. Already carried: a single item stays as it is, a stack grows.
  for (const auto& record : list) {
    if (!record || record->id != id) continue;
    // Items with separate slots never grow an existing record, so the search ends and placement
    // below makes a record for each unit.
    if (record->canCarryMultiple && record->useSeparateSlots) break;
    AddResult result{record.get(), 0};
    if (record->canCarryMultiple) {
      int before = record->count;
      record->count = SaturatingAdd(record->count, amount);
      // The difference is taken after saturation: 2147483600 held plus 100 stops at 2147483647 and
      // reports 47. A single item leaves this at 0.
      result.added = record->count - before;
    }
    if (selectAfter) SelectRecord(record.get(), SelectItemMode::Use);
    RefreshBoxes();
    return result;
  }

  // Must be read before PlaceNewRecord, which changes what is at the front. A record pushed in
  // ahead of a filled first slot is not selected even when selectAfter asks for it.
  bool frontOfFilledSlot = addToFront && !list.empty() && list.front();
  AddResult result = PlaceNewRecord(id, amount, list, addToFront, Settings().canReorderItems);
  if (result.record && selectAfter && !frontOfFilledSlot) SelectRecord(result.record, SelectItemMode::Use);
  RefreshBoxes();
  return result;
}

RuntimeInventory::AddResult RuntimeInventory::PlaceNewRecord(int id, int amount, InvItemList& list,
                                                             bool addToFront, bool fillEmptySlot) {
  // 3. A new record from its definition.
  const InvItem* definition = Definition(id);
  if (!definition) {
    // An unknown ID changes nothing except that empty slots at the end are dropped; the empty
    // result tells the caller that nothing was added.
    WarnCannotAdd(id);
    DropTrailingEmpties(list);
    return {};
  }
  // An item that cannot be carried in multiples yields one unit, whatever amount was asked for.
  int units = definition->canCarryMultiple ? amount : 1;
  bool separate = definition->canCarryMultiple && definition->useSeparateSlots;
  const InventoryManager* manager = KickStarter::inventoryManager();
  auto first = InvItem::MakeCarriedCopy(*definition, manager);
  first->count = separate ? 1 : units;
  // Taken before first is moved into the list. The move hands over ownership but leaves the record
  // where it is on the heap, so the pointer stays good.
  InvItem* record = first.get();

  // 5. Placement.
  bool frontOfFilledSlot = addToFront && !list.empty() && list.front();
  bool placed = false;
  // Takes the first gap: in a list of A, empty, B the new record lands at index 1. With addToFront
  // this happens only when the first slot is itself empty; a filled one is pushed back by the
  // insertion below instead.
  if (fillEmptySlot && !list.empty() && !frontOfFilledSlot) {
    auto empty = std::find(list.begin(), list.end(), nullptr);
    if (empty != list.end()) {
      *empty = std::move(first);
      placed = true;
    }
  }
  if (!placed) {
    if (addToFront)
      list.insert(list.begin(), std::move(first));
    else
      list.push_back(std::move(first));
  }
  // 6. Separate slots: each further unit is a record of its own.
  for (int extra = 1; separate && extra < units; ++extra) {
    // Three units added to the front take indices 0, 1 and 2, ahead of what was there. When the
    // first one filled a gap, the others go to the end.
    auto copy = InvItem::MakeCarriedCopy(*definition, manager);
    copy->count = 1;
    if (addToFront && !placed)
      list.insert(list.begin() + extra, std::move(copy));
    else
      list.push_back(std::move(copy));
  }
  return {record, units};
}

// For an ID not yet in the list the search is skipped and the record appended. The caller must be
// right about isNewID: a wrong true would start a second stack of the same item instead of growing
// the first.
void RuntimeInventory::AddWhileReading(int id, int amount, InvItemList& list, bool isNewID) {
  if (isNewID)
    PlaceNewRecord(id, amount, list, false, false);
  else
    AddToList(id, amount, list, false, false);
}

// --- Removing ------------------------------------------------------------------------------------------

void RuntimeInventory::Remove(int id) {
  // The total over all slots is used as the amount, so separate slots are emptied one by one until
  // it is used up. setAmount is false, which makes an ordinary stack leave whole.
  int amount = GetCount(id);
  if (amount <= 0) return;
  RemoveFromList(id, amount, false, localItems);
  if (InvItem* still = GetItem(id)) RaiseChange(still, static_cast<int>(InventoryEventType::Remove), amount);
}

void RuntimeInventory::Remove(int id, int amount) {
  // Here an amount below 1 does nothing, unlike the overload taking a record, where a negative
  // amount means the whole slot.
  if (amount < 1 || !IsCarryingItem(id)) return;
  RemoveFromList(id, amount, true, localItems);
  // A stack that keeps units reports the removal once more.
  if (InvItem* still = GetItem(id)) RaiseChange(still, static_cast<int>(InventoryEventType::Remove), amount);
}

void RuntimeInventory::Remove(InvItem* item, int amount) {
  if (!item || amount == 0) return;
  std::size_t index = IndexOf(item);
  if (index == localItems.size()) return;
  // Keeps the record alive while listeners run and after its slot is emptied; the caller's raw
  // pointer does not own it.
  std::shared_ptr<InvItem> keep = localItems[index];
  // The selection ends even when the stack keeps some units.
  if (selectedItem.Is(item)) SetNull();
  // From a stack of 5, removing 2 leaves 3, while removing 5, 9 or -1 empties the slot. The event
  // then reports 5, the number held, and not the 9 asked for.
  bool wholeSlot = amount < 0 || !item->canCarryMultiple || item->count - amount <= 0;
  int removed = wholeSlot ? (item->canCarryMultiple ? item->count : 1) : amount;
  RaiseChange(item, static_cast<int>(InventoryEventType::Remove), removed);
  if (!wholeSlot) {
    item->count -= amount;
    RefreshBoxes();
    return;
  }
  index = IndexOf(item);  // a listener may have changed the list
  if (index < localItems.size()) EmptyLocalSlot(index);
  CompactIfNotReordering(localItems);
  DropTrailingEmpties(localItems);
  RefreshBoxes();
}

void RuntimeInventory::Remove(const std::string& name, int amount) {
  if (InvItem* item = GetItem(name)) Remove(item->id, amount);
}

void RuntimeInventory::RemoveFromOtherPlayer(int id, int playerID) {
  InvItemList list = OtherPlayerList(playerID);
  int amount = 0;
  // Sums every slot with the ID, so that the removal below covers them all. With nothing held, the
  // stored text is left untouched.
  for (const auto& record : list)
    if (record && record->id == id) amount = SaturatingAdd(amount, record->count);
  if (amount <= 0) return;
  RemoveFromList(id, amount, false, list);
  StoreOtherPlayerList(playerID, list);
}

void RuntimeInventory::RemoveFromOtherPlayer(int id, int amount, int playerID) {
  if (amount < 1) return;
  InvItemList list = OtherPlayerList(playerID);
  // RemoveFromList tells whether the item was found, so the text is written back only after a
  // change.
  if (RemoveFromList(id, amount, true, list)) StoreOtherPlayerList(playerID, list);
}

// Each round searches again from the start, because Remove raises events and a listener may change
// the list, which would make a kept iterator invalid. The -1 takes the whole slot, so stacks go in
// one step.
void RuntimeInventory::RemoveAll() {
  for (;;) {
    auto found =
        std::find_if(localItems.begin(), localItems.end(), [](const auto& r) { return r != nullptr; });
    if (found == localItems.end()) break;
    Remove(found->get(), -1);
  }
  localItems.clear();
  RefreshBoxes();
}

// Works like RemoveAll, restarting the search after each removal, but leaves other categories and
// their gaps to the rules Remove applies.
void RuntimeInventory::RemoveAllInCategory(int categoryID) {
  for (;;) {
    auto found = std::find_if(localItems.begin(), localItems.end(),
                              [categoryID](const auto& r) { return r && r->binID == categoryID; });
    if (found == localItems.end()) break;
    Remove(found->get(), -1);
  }
}

// Takes units of one ID out of a list and tells whether the ID was there. With setAmount an
// ordinary stack is reduced by the amount; without it the stack goes whole. Events and changes to
// the selection happen only for the local list.
bool RuntimeInventory::RemoveFromList(int id, int amount, bool setAmount, InvItemList& list) {
  bool isLocal = &list == &localItems;
  bool carried = false;
  for (std::size_t i = 0; i < list.size() && amount > 0; ++i) {
    if (!list[i] || list[i]->id != id) continue;
    // Held here, so that it outlives its slot while listeners run.
    std::shared_ptr<InvItem> record = list[i];
    carried = true;
    if (isLocal) {
      // Works out beforehand whether the record will give up its slot, so that it is deselected
      // while still carried and the Deselect event comes before the Remove event.
      bool leaves =
          !record->canCarryMultiple || record->useSeparateSlots || !setAmount || record->count - amount <= 0;
      if (leaves && selectedItem.Is(record.get())) SetNull();
      RaiseChange(record.get(), static_cast<int>(InventoryEventType::Remove), amount);
      if (i >= list.size() || list[i] != record) break;  // a listener changed the list
    }
    // A local slot goes through EmptyLocalSlot, which also ends a selection that a listener may
    // have made in the meantime. Other lists have no selection to look after.
    auto empty = [&] {
      if (isLocal)
        EmptyLocalSlot(i);
      else
        list[i].reset();
    };
    if (!record->canCarryMultiple) {
      empty();
      // For a single item, one record is removed, however large the amount.
      break;
    }
    if (!record->useSeparateSlots) {
      // A stack of 5 with an amount of 2 keeps 3. An amount of 5 or more empties the slot, and so
      // does any amount when setAmount is false.
      if (setAmount && record->count - amount > 0) {
        record->count -= amount;
      } else {
        empty();
      }
      break;
    }
    empty();
    // Each separate slot counts as one unit: an amount of 2 with three such slots empties the
    // first two and leaves the third.
    --amount;
  }
  // Gaps are closed only after the loop, since closing them earlier would shift the records under
  // index i and skip some.
  CompactIfNotReordering(list);
  DropTrailingEmpties(list);
  RefreshBoxes();
  return carried;
}

void RuntimeInventory::Replace(int addID, int removeID, int addAmount) {
  const InvItem* definition = Definition(addID);
  if (!definition) {
    WarnCannotAdd(addID);
    return;
  }
  // The list's size stands for "not found".
  std::size_t slot = localItems.size();
  for (std::size_t i = 0; i < localItems.size(); ++i) {
    const auto& record = localItems[i];
    if (!record) continue;
    // An item that is already carried makes the call do nothing, and removeID stays as well. The
    // scan therefore goes through the whole list and does not stop at the slot to replace.
    if (record->id == addID) return;
    if (record->id == removeID && slot == localItems.size()) slot = i;
  }
  // With nothing to replace, this becomes an ordinary addition under the usual stacking and
  // placement rules.
  if (slot == localItems.size()) {
    Add(addID, addAmount);
    return;
  }
  std::shared_ptr<InvItem> old = localItems[slot];
  if (selectedItem.Is(old.get())) SetNull();
  RaiseChange(old.get(), static_cast<int>(InventoryEventType::Remove), old->count);
  // The listeners may have moved the old record, so its slot is looked up again. The shared
  // pointer held in old keeps the comparison valid even if the record has been dropped.
  slot = IndexOf(old.get());
  if (slot == localItems.size()) return;  // a listener took it away

  // At least one unit is placed here, even for an addAmount of 0 or less, so the old item always
  // gets a successor.
  int units = definition->canCarryMultiple ? std::max(addAmount, 1) : 1;
  bool separate = definition->canCarryMultiple && definition->useSeparateSlots;
  const InventoryManager* manager = KickStarter::inventoryManager();
  auto replacement = InvItem::MakeCarriedCopy(*definition, manager);
  replacement->count = separate ? 1 : units;
  localItems[slot] = replacement;
  // Only the first unit takes the old slot. With separate slots and an addAmount of 3, the other
  // two go to the end of the list.
  for (int extra = 1; separate && extra < units; ++extra) {
    auto copy = InvItem::MakeCarriedCopy(*definition, manager);
    copy->count = 1;
    localItems.push_back(std::move(copy));
  }
  RefreshBoxes();
  RaiseChange(replacement.get(), static_cast<int>(InventoryEventType::Add), units);
}

// --- Selecting -----------------------------------------------------------------------------------------

bool RuntimeInventory::CanSelectItems(bool showError) const {
  const SettingsManager& settings = Settings();
  // Only these three settings together put items into the interaction cycle. Use and
  // RunInteraction ask this before selecting; SelectItem and SelectItemByID do not ask it
  // themselves.
  bool inCycles = settings.interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction &&
                  settings.selectInteractions == SelectInteractions::CyclingCursorAndClickingHotspot &&
                  settings.cycleInventoryCursors;
  if (inCycles && showError)
    PXDebug::LogWarning(
        "Inventory items cannot be selected with this combination of settings - they are included in "
        "Interaction cycles instead.");
  return !inCycles;
}

bool RuntimeInventory::CanGiveItems() const {
  return Settings().interactionMethod != PX_InteractionMethod::ContextSensitive && CanSelectItems();
}

void RuntimeInventory::SetSelectItemMode(SelectItemMode mode) {
  // A request for Give quietly becomes Use when the settings do not allow giving, so the stored
  // mode can be relied on elsewhere.
  selectItemMode =
      (mode == SelectItemMode::Give && CanGiveItems()) ? SelectItemMode::Give : SelectItemMode::Use;
}

void RuntimeInventory::SelectItemByID(int id, SelectItemMode mode, bool ignoreInventory) {
  // -1 is the "nothing selected" value that SaveMainData writes, so loading such a save ends here
  // without a warning.
  if (id == -1) {
    SetNull();
    return;
  }
  const InvItem* definition = Definition(id);
  if (ignoreInventory) {
    if (!definition) {
      SetNull();
      PXDebug::LogWarning("Cannot select inventory with ID=" + Platform::FormatInt(id) +
                          ", because it cannot be found in the Inventory Manager.");
      return;
    }
    // Clears the old selection first, so that a carried item gets its Deselect event before the
    // new one is selected.
    SetNull();
    // selectedItem is only a weak handle, and this copy sits in no list. uncarriedSelection_ owns
    // it; without that owner it would vanish at once.
    uncarriedSelection_ = InvItem::MakeCarriedCopy(*definition, KickStarter::inventoryManager());
    uncarriedSelection_->count = std::max(definition->count, 1);
    SelectRecord(uncarriedSelection_.get(), mode);
    return;
  }
  if (InvItem* record = GetItem(id)) {
    // Goes through SelectItem, so asking for the item that is already selected deselects it.
    SelectItem(record, mode);
    return;
  }
  SetNull();
  if (!definition)
    PXDebug::LogWarning("Cannot select inventory with ID=" + Platform::FormatInt(id) +
                        ", because it cannot be found in the Inventory Manager.");
  else
    PXDebug::LogWarning("Want to select inventory item " + definition->label +
                        " but player is not carrying it.");
}

void RuntimeInventory::SelectItem(InvItem* item, SelectItemMode mode) {
  if (!item) {
    SetNull();
    return;
  }
  // Selecting the same record a second time works as a toggle and clears the selection.
  if (selectedItem.Is(item)) {
    SetNull();
    return;
  }
  // The only record accepted from outside the carried list is the one uncarriedSelection_ owns.
  if (!IsItemCarried(item) && item != uncarriedSelection_.get()) {
    SetNull();
    PXDebug::LogWarning("Want to select inventory item " + item->label + " but player is not carrying it.");
    return;
  }
  SelectRecord(item, mode);
}

void RuntimeInventory::SelectRecord(InvItem* item, SelectItemMode mode) {
  SetSelectItemMode(mode);
  // A weak handle can only be made from the owning pointer, so the owner of the raw pointer is
  // looked up first. For a record in neither place the handles would end up empty, which is why
  // callers check the item beforehand.
  std::shared_ptr<InvItem> shared;
  std::size_t index = IndexOf(item);
  if (index < localItems.size())
    shared = localItems[index];
  else if (item == uncarriedSelection_.get())
    shared = uncarriedSelection_;
  selectedItem = shared;
  lastSelectedItem = shared;
  // Every new selection breaks the link to a container slot. The container overload therefore sets
  // its link after this has run.
  selectedContainerItemContainer.Reset();
  selectedContainerItemID = -1;
  RaiseChange(item, static_cast<int>(InventoryEventType::Select), 0);
  RefreshBoxes();
}

void RuntimeInventory::SelectItem(Container* container, ContainerItem* containerItem) {
  SetNull();
  if (!container || !containerItem || containerItem->IsEmpty()) return;
  // ID and count are copied out before the selection raises its event, since a listener may change
  // the container and leave the pointer dangling.
  int containerItemID = containerItem->id;
  int count = containerItem->count;
  SelectItemByID(containerItem->linkedID, SelectItemMode::Use, true);
  if (!selectedItem) return;
  // Set last, because SelectRecord has just cleared both fields. The copy's count, taken from the
  // definition, is then replaced by what the container slot holds.
  selectedContainerItemContainer = Ref<Container>(container);
  selectedContainerItemID = containerItemID;
  selectedItem->count = count;
}

// The slot is looked up by ID on each call and not kept as a pointer, so the answer is null once
// the container or the slot is gone.
ContainerItem* RuntimeInventory::SelectedContainerItem() const {
  Container* container = selectedContainerItemContainer.Get();
  return container ? container->GetItem(selectedContainerItemID) : nullptr;
}

void RuntimeInventory::SetNull() {
  InvItem* selected = selectedItem.Get();
  // The event goes out while the item is still selected, so listeners can see which one it was. A
  // selection that is not carried ends without an event.
  if (selected && IsItemCarried(selected))
    RaiseChange(selected, static_cast<int>(InventoryEventType::Deselect), 0);
  // lastSelectedItem is left alone, which is what lets ReselectLastItem bring the item back.
  // uncarriedSelection_ keeps its record too; only the handle is dropped.
  selectedItem.Reset();
  highlightItem.Reset();
  lastClickedItem.Reset();
  selectedContainerItemContainer.Reset();
  selectedContainerItemID = -1;
  RefreshBoxes();
}

void RuntimeInventory::ReselectLastItem() {
  InvItem* last = lastSelectedItem.Get();
  // Selects in the current mode, so an item last used for giving comes back in Give mode. An item
  // no longer carried is ignored.
  if (last && IsItemCarried(last)) SelectItem(last, selectItemMode);
}

void RuntimeInventory::UpdateSelectItemModeForMenu(const InventoryBox& box, int slot) {
  if (selectedItem || matchingItemModes.empty()) return;
  // Box slots are counted from its scroll offset: offset 4 and slot 2 read entry 6 of the modes
  // MatchInteractions collected. The sum is made in 64 bits and checked at both ends before it is
  // used as an index.
  std::int64_t index = std::int64_t{box.Offset()} + slot;
  if (index < 0 || index >= static_cast<std::int64_t>(matchingItemModes.size())) return;
  SetSelectItemMode(matchingItemModes[static_cast<std::size_t>(index)]);
}

// --- Using ---------------------------------------------------------------------------------------------

void RuntimeInventory::Use(InvItem* item) {
  if (!item || item->IsInCrafting()) return;
  if (HasList(item->useActionList)) {
    // The list reference is copied before the events, because a listener may remove the item and
    // its fields with it. The selection is cleared before the list runs, so the list starts with
    // empty hands.
    auto list = item->useActionList;
    SetNull();
    CallUse(item, 0, nullptr);
    RunList(list);
  } else if (CanSelectItems()) {
    SelectItem(item, SelectItemMode::Use);
  }
}

void RuntimeInventory::Look(InvItem* item) {
  if (!item || item->IsInCrafting() || !HasList(item->lookActionList)) return;
  auto list = item->lookActionList;
  // Reported under the cursor's look icon, whereas Use reports icon 0.
  CallUse(item, LookIconID(), nullptr);
  RunList(list);
}

void RuntimeInventory::RunInteraction(InvItem* item, int iconID) {
  const SettingsManager& settings = Settings();
  const StateHandler* handler = KickStarter::stateHandler();
  // Item interactions are blocked during dialogue options unless one of the two settings allows
  // them. GetFullLabel applies the same test, so the label disappears together with the
  // interaction.
  if (handler && handler->GetGameState() == GameState::DialogOptions &&
      !settings.allowInventoryInteractionsDuringConversations && !settings.allowGameplayDuringConversations)
    return;
  if (!item || item->IsInCrafting()) return;
  for (const InvInteraction& interaction : item->interactions) {
    if (interaction.iconID != iconID) continue;
    if (HasList(interaction.actionList)) {
      auto list = interaction.actionList;
      CallUse(item, iconID, nullptr);
      RunList(list);
      return;
    }
    // The first entry with the icon decides. When its list is not set, later entries with the same
    // icon are not tried and the fallbacks below take over.
    break;
  }
  if (settings.interactionMethod != PX_InteractionMethod::ContextSensitive &&
      settings.inventoryInteractions == InventoryInteractions::Multiple && CanSelectItems()) {
    // An icon without a list of its own may select the item instead. If the same icon is set for
    // both selecting and giving, selecting wins because it is tested first.
    if (settings.selectInvWithUnhandled && iconID == settings.selectInvWithIconID) {
      SelectItem(item, SelectItemMode::Use);
      return;
    }
    if (settings.giveInvWithUnhandled && iconID == settings.giveInvWithIconID) {
      SelectItem(item, SelectItemMode::Give);
      return;
    }
  }
  CallUse(item, iconID, nullptr);
  // The cursor's unhandled list for that icon (the list at the icon's place among the cursor icons).
  if (const CursorManager* cursor = KickStarter::cursorManager()) {
    // The icons and their unhandled lists are matched by position, so the search stops at the end
    // of the shorter one.
    std::size_t count = std::min(cursor->cursorIcons.size(), cursor->unhandledCursorInteractions.size());
    for (std::size_t i = 0; i < count; ++i)
      if (cursor->cursorIcons[i].id == iconID) {
        RunList(AssetRef<ActionListAsset>(cursor->unhandledCursorInteractions[i]));
        break;
      }
  }
}

void RuntimeInventory::RunInteraction(int iconID, InvItem* clickedItem) {
  RunInteraction(clickedItem ? clickedItem : hoverItem.Get(), iconID);
}

void RuntimeInventory::Combine(InvItem* item1, InvItem* item2, bool allowSelfCombining) {
  if (!item1 || !item2 || item2->IsInCrafting()) return;
  const SettingsManager& settings = Settings();
  // The lists run below may take either record away: keep both alive until the end.
  std::shared_ptr<InvItem> keep1 = SharedOf(item1);
  std::shared_ptr<InvItem> keep2 = SharedOf(item2);
  bool chooseHotspotMultiple =
      settings.interactionMethod == PX_InteractionMethod::ChooseHotspotThenInteraction &&
      settings.inventoryInteractions == InventoryInteractions::Multiple;

  // Clicking an item with itself is not treated as a combination by default. It may show the
  // item's description in drag-and-drop mode, then clears the selection and reports the item as
  // its own partner.
  if (item1 == item2 && !allowSelfCombining) {
    if (!chooseHotspotMultiple && settings.inventoryDragDrop && settings.inventoryDropLook) Look(item2);
    SetNull();
    CallUse(item2, 0, item2);
    return;
  }

  // With a selection, item1 is used on item2. Without one the roles swap, which suits
  // ClickInvItemToInteract: it passes the hovered item first, and the item chosen in the menu is
  // used on it.
  InvItem* used = selectedItem ? item1 : item2;
  InvItem* target = selectedItem ? item2 : item1;
  CallUse(used, 0, target);
  const AssetRef<ActionListAsset>* hit = FindCombine(*target, used->id);
  // The target's own list has priority. Only when it has no match is the pair tried the other way
  // round, if the settings ask for that.
  if (!hit && (settings.reverseInventoryCombinations || chooseHotspotMultiple))
    hit = FindCombine(*used, target->id);
  if (hit) {
    AssetRef<ActionListAsset> list = *hit;
    // Whether the item leaves the hand before the list runs is set separately for matched and
    // unmatched combinations. Neither case raises a Deselect event.
    if (settings.inventoryDisableDefined) ClearSelectionQuietly();
    RunList(list);
    return;
  }
  if (settings.inventoryDisableUnhandled) ClearSelectionQuietly();
  // The used item's own fallback comes before the global one, and the target's fallback is not
  // consulted.
  if (HasList(used->unhandledCombineActionList))
    RunList(AssetRef<ActionListAsset>(used->unhandledCombineActionList));
  else if (HasList(unhandledCombine))
    RunList(AssetRef<ActionListAsset>(unhandledCombine));
}

void RuntimeInventory::Combine(InvItem* item1, int item2ID) {
  Combine(item1, GetItem(item2ID), false);
}

void RuntimeInventory::ShowInteractions(InvItem* item) {
  hoverItem = SharedOf(item);
  if (EventManager* hub = KickStarter::eventManager()) hub->Call_OnEnableInteractionMenus(nullptr, item);
}

void RuntimeInventory::ClickInvItemToInteract() {
  InvItem* hover = hoverItem.Get();
  if (!hover) return;
  const PlayerInteraction* interaction = KickStarter::playerInteraction();
  // An active inventory button in the interaction cycle wins over an icon. With neither active,
  // the item's first interaction runs, and -1 matches the case where it has none.
  const int invID = interaction ? interaction->GetActiveInvButtonID() : -1;
  if (invID >= 0) {
    Combine(hover, invID);
    return;
  }
  const int iconID = interaction ? interaction->GetActiveUseButtonIconID() : -1;
  RunInteraction(hover, iconID >= 0 ? iconID : hover->GetFirstStandardIcon());
}

void RuntimeInventory::ProcessInventoryBoxClick(InventoryBox& box, int slot, MouseState mouseState) {
  const SettingsManager& settings = Settings();
  switch (box.BoxType()) {
    case InventoryBoxType::Default:
    case InventoryBoxType::DisplayLastSelected: {
      PX_InteractionMethod method = settings.interactionMethod;
      // When items have a single interaction, the click is handled as context-sensitive, whatever
      // method is used in the scene.
      if (settings.inventoryInteractions == InventoryInteractions::Single &&
          method != PX_InteractionMethod::ContextSensitive)
        method = PX_InteractionMethod::ContextSensitive;
      box.HandleDefaultClick(mouseState, slot, static_cast<int>(method));
      break;
    }
    case InventoryBoxType::HotspotBased:
      if (settings.interactionMethod != PX_InteractionMethod::ChooseHotspotThenInteraction) {
        PXDebug::LogWarning(
            "This type of InventoryBox only works with the Choose Hotspot Then Interaction method of "
            "interaction.");
      } else if (InvItem* target = box.MenuTargetItem()) {
        // The clicked item is combined with the one the menu was opened for. Self-combining is
        // allowed, so clicking the same item runs its own combination, if it has one.
        Combine(box.GetItem(slot), target, true);
      } else {
        PXDebug::LogWarning("Cannot handle inventory click since there is no active Hotspot.");
      }
      break;
    case InventoryBoxType::Container:
      box.ClickContainer(mouseState, slot);
      break;
    // CustomScript and DisplaySelected boxes get no click handling here, only the layout pass
    // below.
    default:
      break;
  }
  box.RecalculateMenu();
}

// --- Queries -------------------------------------------------------------------------------------------

InvItem* RuntimeInventory::GetItem(int id) const {
  // Returns the first match in slot order. The pointer is not an owner and is good only while the
  // record stays carried; anything kept longer needs a handle.
  for (const auto& record : localItems)
    if (record && record->id == id) return record.get();
  return nullptr;
}

InvItem* RuntimeInventory::GetItem(const std::string& name) const {
  for (const auto& record : localItems)
    if (record && record->label == name) return record.get();
  return nullptr;
}

std::vector<InvItem*> RuntimeInventory::GetItems(int id) const {
  std::vector<InvItem*> found;
  for (const auto& record : localItems)
    if (record && record->id == id) found.push_back(record.get());
  return found;
}

std::vector<InvItem*> RuntimeInventory::GetItems(const std::string& name) const {
  std::vector<InvItem*> found;
  for (const auto& record : localItems)
    if (record && record->label == name) found.push_back(record.get());
  return found;
}

namespace {
int CountIn(const InvItemList& list, int id) {
  int total = 0;
  for (const auto& record : list)
    if (record && record->id == id) total = SaturatingAdd(total, record->count);
  return total;
}

// A negative category counts everything, which is how the overloads without a category call it. A
// stack of 5 counts as 5 with includeMultiple and as 1 without.
int CountCarried(const InvItemList& list, int categoryID, bool includeMultiple) {
  int total = 0;
  for (const auto& record : list) {
    if (!record || (categoryID >= 0 && record->binID != categoryID)) continue;
    total = SaturatingAdd(total, includeMultiple && record->canCarryMultiple ? record->count : 1);
  }
  return total;
}
}  // namespace

int RuntimeInventory::GetCount(int id) const {
  return CountIn(localItems, id);
}

int RuntimeInventory::GetCount(int id, int playerID) const {
  if (IsCurrentPlayer(playerID)) return GetCount(id);
  // Each call for another player parses that player's stored text again, so repeated queries are
  // better made once and kept.
  return CountIn(OtherPlayerList(playerID), id);
}

bool RuntimeInventory::IsItemCarried(const InvItem* item) const {
  return item && IndexOf(item) < localItems.size();
}

int RuntimeInventory::GetNumberOfItemsCarried(bool includeMultipleInSameSlot) const {
  return CountCarried(localItems, -1, includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarried(int playerID, bool includeMultipleInSameSlot) const {
  return GetNumberOfItemsCarriedInCategory(playerID, -1, includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int categoryID,
                                                        bool includeMultipleInSameSlot) const {
  return CountCarried(localItems, categoryID, includeMultipleInSameSlot);
}

int RuntimeInventory::GetNumberOfItemsCarriedInCategory(int playerID, int categoryID,
                                                        bool includeMultipleInSameSlot) const {
  if (IsCurrentPlayer(playerID))
    return GetNumberOfItemsCarriedInCategory(categoryID, includeMultipleInSameSlot);
  return CountCarried(OtherPlayerList(playerID), categoryID, includeMultipleInSameSlot);
}

std::vector<InvItem*> RuntimeInventory::GetItemsInCategory(int categoryID) const {
  std::vector<InvItem*> found;
  for (const auto& record : localItems)
    if (record && record->binID == categoryID) found.push_back(record.get());
  return found;
}

std::string RuntimeInventory::GetFullLabel(const InvItem& item, int languageNumber) const {
  const SettingsManager& settings = Settings();
  const StateHandler* handler = KickStarter::stateHandler();
  if (handler && handler->GetGameState() == GameState::DialogOptions &&
      !settings.allowInventoryInteractionsDuringConversations && !settings.allowGameplayDuringConversations)
    return {};
  if (!showHoverLabel) return {};
  // Player interaction's label prefix for an item not in hand joins here once it supplies one.
  return item.GetLabel(languageNumber);
}

// Chooses the prefix pair in order: Give and its partner while an item is being given, then the
// item's own pair, then the cursor manager's. The fixed words serve only when there is no cursor
// manager. Both chosen prefixes are stored in prefix1 and prefix2 as well as joined into the
// result.
std::string RuntimeInventory::GetHotspotPrefixLabel(const InvItem& item, const std::string& itemName,
                                                    int languageNumber, bool canGive) {
  static const HotspotPrefix kUse{"Use"}, kOn{"on"}, kGive{"Give"}, kTo{"to"};
  const CursorManager* cursor = KickStarter::cursorManager();
  const HotspotPrefix* first = cursor ? &cursor->hotspotPrefix1 : &kUse;
  const HotspotPrefix* second = cursor ? &cursor->hotspotPrefix2 : &kOn;
  if (canGive && IsGivingItem()) {
    first = cursor ? &cursor->hotspotPrefix3 : &kGive;
    second = cursor ? &cursor->hotspotPrefix4 : &kTo;
  } else if (item.overrideUseSyntax) {
    first = &item.hotspotPrefix1;
    second = &item.hotspotPrefix2;
  }
  prefix1 = first->GetLabel(languageNumber);
  prefix2 = second->GetLabel(languageNumber);
  return JoinPrefixLabel(prefix1, itemName, prefix2);
}

std::string RuntimeInventory::GetHotspotPrefixLabel(const InvItem* item, int languageNumber,
                                                    bool canGive) const {
  if (!item) return {};
  // The label is built on a scratch copy of the prefixes, so asking from a const place changes nothing.
  RuntimeInventory& self = const_cast<RuntimeInventory&>(*this);
  std::string keep1 = prefix1, keep2 = prefix2;
  std::string label =
      self.GetHotspotPrefixLabel(*item, item->GetLabel(languageNumber), languageNumber, canGive);
  self.prefix1 = std::move(keep1);
  self.prefix2 = std::move(keep2);
  return label;
}

std::string RuntimeInventory::JoinPrefixLabel(const std::string& first, const std::string& itemName,
                                              const std::string& second) {
  // Text stays in logical order whatever the language's direction: the layout's bidirectional pass
  // orders it for display, so mirroring here would reverse it twice.
  if (first.empty() && second.empty()) return itemName;
  if (first.empty()) return second;
  if (second.empty()) return first + " " + itemName;
  // A first prefix of a single space marks a language where the name comes first: with "on" as the
  // second, "Key" becomes "Key on" without a leading blank.
  if (first == " ") return itemName + " " + second;
  return first + " " + itemName + " " + second;
}

// --- Properties ----------------------------------------------------------------------------------------

namespace {
template <class Items>
std::int64_t SumInt(const Items& items, int propertyID) {
  std::int64_t total = 0;
  for (const auto& item : items) {
    if (!item) continue;
    for (const InvVar& property : item->vars)
      if (property.id == propertyID && property.type == VariableType::Integer) {
        // Multiplies in 64 bits: a value of 3 in a stack of 4 adds 12. A count below 1 is taken as
        // 1, so a record without a count still contributes once.
        total += std::int64_t{property.val} * std::max(item->count, 1);
        // The running total may go to four times the int range, so a large sum can still be
        // brought back by negative values that follow. The limit also keeps the next product, at
        // most about 2^62, from overflowing the 64-bit total.
        total = std::clamp<std::int64_t>(total, std::int64_t{kIntMin} * 4, std::int64_t{kIntMax} * 4);
        // Only the first matching property of each item counts, so a repeated ID is not added
        // twice.
        break;
      }
  }
  return total;
}

template <class Items>
double SumFloat(const Items& items, int propertyID) {
  double total = 0;
  for (const auto& item : items) {
    if (!item) continue;
    for (const InvVar& property : item->vars)
      if (property.id == propertyID && property.type == VariableType::Float) {
        total += double{property.floatVal} * std::max(item->count, 1);
        break;
      }
  }
  return total;
}

// Limits the sum before the cast, because converting a double outside the float range is
// undefined.
float ClampToFloat(double value) {
  constexpr double kMax = std::numeric_limits<float>::max();
  return static_cast<float>(std::clamp(value, -kMax, kMax));
}
}  // namespace

int RuntimeInventory::GetTotalIntProperty(int propertyID) const {
  return ClampToInt(SumInt(localItems, propertyID));
}

float RuntimeInventory::GetTotalFloatProperty(int propertyID) const {
  return ClampToFloat(SumFloat(localItems, propertyID));
}

int RuntimeInventory::GetTotalIntProperty(std::span<const InvItem* const> items, int propertyID) {
  return ClampToInt(SumInt(items, propertyID));
}

float RuntimeInventory::GetTotalFloatProperty(std::span<const InvItem* const> items, int propertyID) {
  return ClampToFloat(SumFloat(items, propertyID));
}

std::optional<InvVar> RuntimeInventory::GetPropertyTotals(int propertyID) const {
  return GetPropertyTotals(propertyID, -1);
}

std::optional<InvVar> RuntimeInventory::GetPropertyTotals(int propertyID, int itemID) const {
  const InventoryManager* manager = KickStarter::inventoryManager();
  const InvVar* definition = manager ? manager->GetProperty(propertyID) : nullptr;
  if (!definition) return std::nullopt;
  std::vector<const InvItem*> items;
  // A negative itemID takes in the whole carried list; otherwise only records of that item are
  // summed.
  for (const auto& record : localItems)
    if (record && (itemID < 0 || record->id == itemID)) items.push_back(record.get());
  // Starts from the definition, so the label and type come along, then overwrites both numbers.
  // The sums match on type, so the number that does not belong to the property's type becomes 0.
  InvVar total = *definition;
  total.val = GetTotalIntProperty(items, propertyID);
  total.floatVal = GetTotalFloatProperty(items, propertyID);
  return total;
}

// --- Order ---------------------------------------------------------------------------------------------

void RuntimeInventory::MoveItemToIndex(InvItem* item, int index) {
  if (!item || index < 0) return;
  auto target = static_cast<std::size_t>(index);
  Container* container = selectedContainerItemContainer.Get();
  ContainerItem* containerItem = SelectedContainerItem();
  // The item was picked out of a container and is now dropped into the inventory: the
  // free-standing selection record itself becomes the carried one. The list is padded with empty
  // slots until the target index exists.
  if (container && containerItem && item == uncarriedSelection_.get()) {
    std::shared_ptr<InvItem> record = uncarriedSelection_;
    while (localItems.size() <= target) localItems.emplace_back();
    if (!localItems[target])
      localItems[target] = record;
    else
      localItems.insert(localItems.begin() + index, record);
    DropTrailingEmpties(localItems);
    container->Remove(*containerItem, -1);
    // The record is in the carried list by now, so SetNull would raise a Deselect event for it.
    // Resetting the handle first avoids that, while SetNull still clears the container link and
    // refreshes the boxes.
    uncarriedSelection_.reset();
    selectedItem.Reset();
    SetNull();
    RaiseChange(record.get(), static_cast<int>(InventoryEventType::Add), record->count);
    return;
  }
  std::size_t current = IndexOf(item);
  if (current == localItems.size()) return;
  while (localItems.size() <= std::max(target, current)) localItems.emplace_back();
  if (!localItems[target]) {
    localItems[target] = std::move(localItems[current]);
    localItems[current].reset();
  } else {
    // A filled target pushes its occupant back, and the old slot stays as a gap: moving A to index
    // 2 in A, B, C gives empty, B, A, C. Moving C to index 0 gives C, A, B, as the gap is then
    // last and is dropped.
    std::shared_ptr<InvItem> record = std::move(localItems[current]);
    localItems[current].reset();
    localItems.insert(localItems.begin() + index, std::move(record));
  }
  SetNull();
  DropTrailingEmpties(localItems);
  RefreshBoxes();
}

// --- Highlight -----------------------------------------------------------------------------------------

void RuntimeInventory::HighlightItem(int id, HighlightType type) {
  // For an item that is not carried, GetItem gives null and IndexOf the list's size, so the handle
  // ends up empty and no other item is highlighted by mistake.
  std::size_t index = IndexOf(GetItem(id));
  highlightItem = index < localItems.size() ? InvItemHandle(localItems[index]) : InvItemHandle();
  switch (type) {
    case HighlightType::Enable:
      // Enable and Disable keep the current pulse and only set the direction, so a fade continues
      // from the level already reached. The two pulsing types start again from 0.
      highlightState = HighlightState::Normal;
      pulseDirection = 1;
      break;
    case HighlightType::Disable:
      highlightState = HighlightState::Normal;
      pulseDirection = -1;
      break;
    case HighlightType::PulseOnce:
      highlightState = HighlightState::Flash;
      pulse = 0.f;
      pulseDirection = 1;
      break;
    case HighlightType::PulseContinually:
      highlightState = HighlightState::Pulse;
      pulse = 0.f;
      pulseDirection = 1;
      break;
  }
}

void RuntimeInventory::HighlightItemOnInstant(int id) {
  std::size_t index = IndexOf(GetItem(id));
  highlightItem = index < localItems.size() ? InvItemHandle(localItems[index]) : InvItemHandle();
  highlightState = HighlightState::None;
  pulse = 1.f;
}

void RuntimeInventory::HighlightItemOffInstant() {
  highlightState = HighlightState::None;
  pulse = 0.f;
}

float RuntimeInventory::AdvanceHighlight(float deltaTime) {
  // A still highlight keeps the level it reached: on after Enable or OnInstant, off after a fade, a flash
  // or OffInstant.
  if (highlightState == HighlightState::None) return pulse;
  // The step scales with time: a speed of 2 and a frame of 0.1 seconds move the level by 0.2.
  float step = Settings().inventoryPulseSpeed * deltaTime;
  if (pulseDirection == -1) {
    pulse -= step;
  } else if (pulseDirection == 1) {
    pulse += step;
  } else {
    // Any direction other than 1 or -1 counts as not started, so the level begins at 0 and rises
    // from the next call.
    pulse = 0.f;
    pulseDirection = 1;
  }
  if (pulse > 1.f) {
    pulse = 1.f;
    // At the top a plain fade is finished, while a flash or a pulse turns round.
    if (highlightState == HighlightState::Normal)
      highlightState = HighlightState::None;
    else
      pulseDirection = -1;
  } else if (pulse < 0.f) {
    pulse = 0.f;
    // At the bottom only a continuous pulse turns up again. A flash has done its one rise and
    // fall, and a fade out is complete, so both stop here.
    if (highlightState == HighlightState::Pulse)
      pulseDirection = 1;
    else
      highlightState = HighlightState::None;
  }
  return pulse;
}

// --- Hover ---------------------------------------------------------------------------------------------

void RuntimeInventory::SetHoverItem(InvItem* item, const InventoryBox& box) {
  // Turns the raw pointer into a handle of the owning record; a null or unknown item leaves
  // nothing hovered.
  hoverItem = SharedOf(item);
  // An icon-only box shows the hover label, except a container box while an item is in hand. Other
  // boxes decide through their own setting.
  if (box.IsIconOnly())
    showHoverLabel = box.BoxType() != InventoryBoxType::Container || !selectedItem;
  else
    showHoverLabel = box.UpdateHotspotLabelWhenHover();
}

void RuntimeInventory::SetHoverItem(InvItem* item, bool craftingIconOnly) {
  hoverItem = SharedOf(item);
  showHoverLabel = craftingIconOnly;
}

void RuntimeInventory::MatchInteractions() {
  if (!Settings().cycleInventoryCursors) return;
  // The three lists run in parallel: one index gives an interaction, its mode and its carried
  // item, so they must be cleared and filled together. With nothing to match they stay empty.
  // UpdateSelectItemModeForMenu reads the modes by that index.
  matchingInvInteractions.clear();
  matchingItemModes.clear();
  matchingItems.clear();
  InvItem* hover = hoverItem.Get();
  if (!hover) {
    // The selected hotspot's enabled inventory buttons whose items are carried, in order.
    const PlayerInteraction* interaction = KickStarter::playerInteraction();
    const Hotspot* hotspot = interaction ? interaction->GetActiveHotspot() : nullptr;
    if (!hotspot) return;
    for (std::size_t i = 0; i < hotspot->invButtons.size(); ++i) {
      const Button& button = hotspot->invButtons[i];
      InvItem* carried = button.isDisabled ? nullptr : GetItem(button.invID);
      if (!carried) continue;
      // Stores the button's place among all of the hotspot's buttons, not among the matches: if
      // only the third one qualifies, the entry is 2.
      matchingInvInteractions.push_back(static_cast<int>(i));
      matchingItemModes.push_back(button.selectItemMode);
      matchingItems.push_back(SharedOf(carried));
    }
    return;
  }
  std::size_t pairs = std::min(hover->combineID.size(), hover->combineActionList.size());
  for (std::size_t i = 0; i < pairs; ++i) {
    // Pairs whose item is not carried are left out. Unlike a hotspot's buttons, combinations have
    // no mode of their own, so Use is recorded.
    InvItem* carried = GetItem(hover->combineID[i]);
    if (!carried) continue;
    matchingInvInteractions.push_back(static_cast<int>(i));
    matchingItemModes.push_back(SelectItemMode::Use);
    matchingItems.push_back(SharedOf(carried));
  }
}

// --- Crafting ------------------------------------------------------------------------------------------

void RuntimeInventory::TransferLocalToCrafting(InvItem* item, int slot) {
  if (!item || slot < 0) return;
  std::size_t index = IndexOf(item);
  if (index == localItems.size()) return;
  // One unit is copied into the grid and the stack keeps the rest: a stack of 4 becomes 3 carried
  // and 1 in the grid. The stack itself stays where it is and may remain selected.
  if (item->CanSelectSingle()) {
    auto unit = std::make_shared<InvItem>(*item);
    unit->count = 1;
    unit->recipeSlot = slot;
    item->count -= 1;
    craftingItems.push_back(std::move(unit));
  } else {
    std::shared_ptr<InvItem> record = localItems[index];
    // Deselected while it is still in localItems, since SetNull reports only carried items. The
    // same record then moves to the grid, so handles to it keep working.
    if (selectedItem.Is(item)) SetNull();
    record->recipeSlot = slot;
    craftingItems.push_back(record);
    localItems[index].reset();
    CompactIfNotReordering(localItems);
    DropTrailingEmpties(localItems);
  }
  RefreshBoxes();
}

void RuntimeInventory::TransferCraftingToLocal(int recipeSlot, bool selectAfter, bool forceAll) {
  for (std::size_t i = 0; i < craftingItems.size(); ++i) {
    std::shared_ptr<InvItem> record = craftingItems[i];
    if (!record || record->recipeSlot != recipeSlot) continue;
    // Leaves the grid before Add raises its events, so listeners do not see the item in both
    // places. Add makes a new record or grows a stack, and the grid's record with its recipeSlot
    // is dropped.
    craftingItems.erase(craftingItems.begin() + static_cast<std::ptrdiff_t>(i));
    int amount = forceAll || !record->CanSelectSingle() ? std::max(record->count, 1) : 1;
    Add(record->id, amount, selectAfter);
    return;
  }
}

void RuntimeInventory::RemoveRecipes() {
  while (!craftingItems.empty()) {
    std::shared_ptr<InvItem> record = craftingItems.front();
    // Each entry is taken out before it is added back, and the loop reads the front afresh each
    // time, so it copes with listeners that touch the grid.
    craftingItems.erase(craftingItems.begin());
    if (record) Add(record->id, std::max(record->count, 1));
  }
}

namespace {
// Finds one grid record that satisfies the ingredient by itself; the counts of several records are
// not added together.
const InvItem* FindIngredient(const InvItemList& crafting, const Ingredient& ingredient, bool specificSlot) {
  for (const auto& record : crafting) {
    if (!record || record->id != ingredient.itemID) continue;
    // slotNumber counts from 1 and recipeSlot from 0, so slotNumber 1 matches a record with
    // recipeSlot 0.
    if (specificSlot && record->recipeSlot != ingredient.slotNumber - 1) continue;
    // The amount matters only for stackable items; a single item satisfies any amount.
    if (record->canCarryMultiple && record->count < ingredient.amount) continue;
    return record.get();
  }
  return nullptr;
}
}  // namespace

const Recipe* RuntimeInventory::CalculateRecipe() const {
  const InventoryManager* manager = KickStarter::inventoryManager();
  if (!manager) return nullptr;
  for (const Recipe& recipe : manager->recipes) {
    // A recipe without ingredients has to be skipped, because all_of is true for an empty range
    // and it would match any grid. The first complete recipe in the manager's order wins, even
    // when the grid holds other items too.
    if (recipe.ingredients.empty() || !manager->GetItem(recipe.resultID)) continue;
    bool complete =
        std::all_of(recipe.ingredients.begin(), recipe.ingredients.end(), [&](const Ingredient& i) {
          return FindIngredient(craftingItems, i, recipe.useSpecificSlots) != nullptr;
        });
    if (complete) return &recipe;
  }
  return nullptr;
}

void RuntimeInventory::PerformCrafting(const Recipe& recipe, bool selectAfter) {
  // Expects a recipe that CalculateRecipe has just returned for this grid. An ingredient that is
  // not found is passed over, and the result is still added.
  for (const Ingredient& ingredient : recipe.ingredients) {
    const InvItem* found = FindIngredient(craftingItems, ingredient, recipe.useSpecificSlots);
    auto at = std::find_if(craftingItems.begin(), craftingItems.end(),
                           [found](const auto& r) { return r.get() == found; });
    if (at == craftingItems.end()) continue;
    InvItem& record = **at;
    // With 2 needed, a stack of 5 keeps 3, while a stack of exactly 2 leaves the grid.
    if (record.canCarryMultiple && record.count > ingredient.amount)
      record.count -= ingredient.amount;
    else
      craftingItems.erase(at);
  }
  // The result goes through the normal Add and may join an existing stack. Listeners hear of the
  // crafting only after it is in the inventory.
  Add(recipe.resultID, 1, selectAfter);
  if (EventManager* hub = KickStarter::eventManager()) hub->Call_OnCraftingSucceed(&recipe);
}

// --- Save support --------------------------------------------------------------------------------------

void RuntimeInventory::SaveMainData(MainData& mainData) const {
  InvItem* selected = selectedItem.Get();
  // Only the item's ID is stored, with -1 for no selection, so which of several slots was selected
  // is not kept.
  mainData.selectedInventoryID = selected ? selected->id : -1;
  mainData.isGivingItem = IsGivingItem();
}

void RuntimeInventory::LoadMainData(const MainData& mainData) {
  // The carried list must be restored before this runs: the ID is looked up there, and an item
  // that is not found clears the selection with a warning.
  SelectItemByID(mainData.selectedInventoryID,
                 mainData.isGivingItem ? SelectItemMode::Give : SelectItemMode::Use, false);
}

// --- Helpers -------------------------------------------------------------------------------------------

std::shared_ptr<InvItem> RuntimeInventory::SharedOf(const InvItem* item) const {
  if (!item) return nullptr;
  std::size_t index = IndexOf(item);
  if (index < localItems.size()) return localItems[index];
  if (item == uncarriedSelection_.get()) return uncarriedSelection_;
  for (const auto& record : craftingItems)
    if (record.get() == item) return record;
  return nullptr;
}

// Unlike SetNull, this raises no Deselect event and leaves the highlight and the last clicked item
// as they are.
void RuntimeInventory::ClearSelectionQuietly() {
  selectedItem.Reset();
  selectedContainerItemContainer.Reset();
  selectedContainerItemID = -1;
  RefreshBoxes();
}

int RuntimeInventory::LookIconID() const {
  const CursorManager* cursor = KickStarter::cursorManager();
  return cursor ? cursor->lookCursor_ID : 0;
}

void RuntimeInventory::EmptyLocalSlot(std::size_t index) {
  if (index >= localItems.size()) return;
  if (selectedItem.Is(localItems[index].get())) SetNull();
  // Checked a second time because SetNull raises an event, and a listener may have shortened the
  // list.
  if (index < localItems.size()) localItems[index].reset();
}

// With reordering allowed, gaps are part of the player's arrangement and stay. Otherwise they are
// closed, with the remaining records in the same order.
void RuntimeInventory::CompactIfNotReordering(InvItemList& list) const {
  if (Settings().canReorderItems) return;
  list.erase(std::remove(list.begin(), list.end(), nullptr), list.end());
}

// Removes empty slots at the end only, so no remaining record changes its index.
void RuntimeInventory::DropTrailingEmpties(InvItemList& list) {
  while (!list.empty() && !list.back()) list.pop_back();
}

// Compares addresses, not IDs, so two slots of the same item are told apart. The list's size means
// "not found", also for null, and callers test for that before indexing.
std::size_t RuntimeInventory::IndexOf(const InvItem* item) const {
  if (!item) return localItems.size();
  for (std::size_t i = 0; i < localItems.size(); ++i)
    if (localItems[i].get() == item) return i;
  return localItems.size();
}

void RuntimeInventory::RunList(const AssetRef<ActionListAsset>& list) const {
  // A reference that does not resolve to a list is ignored without a message.
  if (const ActionListAsset* asset = ActionListAsset::Resolve(list)) AdvGame::RunActionListAsset(asset);
}

void RuntimeInventory::CallUse(InvItem* item, int iconID, InvItem* combineItem) const {
  if (EventManager* hub = KickStarter::eventManager()) hub->Call_OnUseInventory(item, iconID, combineItem);
}

void RuntimeInventory::RaiseChange(InvItem* item, int type, int amount) const {
  // A listener may add or remove items during this call. Callers that go on working with a slot
  // afterwards must hold the record and find its index again.
  if (EventManager* hub = KickStarter::eventManager())
    hub->Call_OnChangeInventory(item, static_cast<InventoryEventType>(type), amount);
}

void RuntimeInventory::RefreshBoxes() const {
  if (PlayerMenus* menus = KickStarter::playerMenus()) menus->ResetInventoryBoxes();
}

bool RuntimeInventory::IsCurrentPlayer(int playerID) const {
  // A negative ID stands for whoever is current. Without a player, any other ID is treated as
  // someone else and goes to the stored lists.
  if (playerID < 0) return true;
  const Player* player = KickStarter::player();
  return player && player->ID == playerID;
}

InvItemList RuntimeInventory::OtherPlayerList(int playerID) const {
  SaveSystem* saves = KickStarter::saveSystem();
  std::string* text = saves ? saves->PlayerInventoryData(playerID, false) : nullptr;
  // No save system or no stored text reads as an empty inventory, so counts for such a player are
  // 0.
  if (!text) return {};
  // Reading builds a separate list through the list-level Add, which changes nothing of this inventory.
  return InventoryText::Read(*text, const_cast<RuntimeInventory&>(*this));
}

void RuntimeInventory::StoreOtherPlayerList(int playerID, const InvItemList& list) {
  SaveSystem* saves = KickStarter::saveSystem();
  std::string* text = saves ? saves->PlayerInventoryData(playerID, true) : nullptr;
  // Without a place to store the text the change is lost, so this warns, whereas reading in the
  // same situation is silent.
  if (!text) {
    PXDebug::LogWarning("Cannot change the inventory of player " + Platform::FormatInt(playerID) +
                        ": there is no save system to keep it.");
    return;
  }
  InventoryText::WriteInto(list, *text);
}

}  // namespace PX
