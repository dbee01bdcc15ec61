/*
 * Sets up a small world with an inventory for the tests and writes down what the inventory
 * reports. Inventory events go into the journal of the action list world, the same one the noted
 * lists write to, so a test can compare the order of events and lists in one sequence. Tests
 * define items, add them through the inventory, and read the result as text from Slots, Selected
 * and TakeJournal.
 */
#include "InventoryWorld.h"

#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/events/EventManager.h"

namespace PX::Test {

namespace {
std::string Name(const InvItem* item) {
  return item ? item->label : "none";
}
}  // namespace

InventoryWorld::InventoryWorld() : settings(lists.settings) {
  // The manager is set before the inventory component is added, so the component finds the
  // definitions from the start.
  KickStarter::SetInventoryManager(&manager);
  Object* persistent = KickStarter::persistentEngine();
  inventory = persistent->AddComponent<RuntimeInventory>();
  PXEvents& events = EventManager::Events();
  Journal& journal = lists.journal;
  subscriptions_.push_back(events.OnInventoryAdd.Subscribe([&journal](InvItem* item, int amount) {
    journal.push_back("add:" + Name(item) + ":" + std::to_string(amount));
  }));
  subscriptions_.push_back(events.OnInventoryRemove.Subscribe([&journal](InvItem* item, int amount) {
    journal.push_back("remove:" + Name(item) + ":" + std::to_string(amount));
  }));
  subscriptions_.push_back(events.OnInventorySelect.Subscribe(
      [&journal](InvItem* item) { journal.push_back("select:" + Name(item)); }));
  subscriptions_.push_back(events.OnInventoryDeselect.Subscribe(
      [&journal](InvItem* item) { journal.push_back("deselect:" + Name(item)); }));
  subscriptions_.push_back(events.OnInventoryCombine.Subscribe([&journal](InvItem* item, InvItem* other) {
    journal.push_back("combine:" + Name(item) + ":" + Name(other));
  }));
  subscriptions_.push_back(events.OnInventoryInteract.Subscribe([&journal](InvItem* item, int icon) {
    journal.push_back("interact:" + Name(item) + ":" + std::to_string(icon));
  }));
  // Setting up may leave entries behind; tests start with an empty journal.
  lists.journal.clear();
}

InventoryWorld::~InventoryWorld() {
  // The handlers hold a reference to the journal, so they are removed before anything else is
  // taken down.
  subscriptions_.clear();
  KickStarter::SetInventoryManager(nullptr);
}

// Definitions are appended, so a test that counts IDs up from 0 can also use the ID as an index
// into the manager's items.
InvItem& InventoryWorld::Define(int id, const std::string& label) {
  InvItem& item = manager.items.emplace_back();
  item.id = id;
  item.label = label;
  return item;
}

InvItem& InventoryWorld::DefineStack(int id, const std::string& label, bool separateSlots) {
  InvItem& item = Define(id, label);
  item.canCarryMultiple = true;
  item.useSeparateSlots = separateSlots;
  return item;
}

// The list's one action writes the list's name, so the journal shows which list ran.
ActionListAsset& InventoryWorld::NoteList(const std::string& name) {
  return lists.AddAsset(name, Steps(lists.Note(name)));
}

// A stackable item shows its count even when it is 1, and an empty slot is "-", as in "Glass -
// Coin*4".
std::string InventoryWorld::Slots() const {
  std::string text;
  for (const auto& item : inventory->localItems) {
    if (!text.empty()) text += ' ';
    if (!item) {
      text += '-';
      continue;
    }
    text += item->label;
    if (item->canCarryMultiple) text += "*" + std::to_string(item->count);
  }
  return text;
}

std::string InventoryWorld::Selected() const {
  return Name(inventory->SelectedItem());
}

std::vector<std::string> InventoryWorld::TakeJournal() {
  std::vector<std::string> taken;
  // Searching backwards from position 0 matches only at the start, so this leaves out entries that
  // begin with "begin:" or "end:".
  for (const std::string& entry : lists.journal)
    if (entry.rfind("begin:", 0) != 0 && entry.rfind("end:", 0) != 0) taken.push_back(entry);
  lists.journal.clear();
  return taken;
}

}  // namespace PX::Test
