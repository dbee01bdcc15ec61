#pragma once
// A small running game for the inventory tests: the action-list world with an inventory manager whose
// items the tests define, the run's inventory on the persistent engine object, and a journal of every
// inventory event ("add:Glass:1", "remove:Coin:2", "select:Glass", "deselect:Glass", "combine:Glass:Letter",
// "interact:Glass:0") and of the lists the items run (a list's note is its name).

#include <string>
#include <vector>

#include "../scripting/ListWorld.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/RuntimeInventory.h"

namespace PX::Test {

class InventoryWorld {
 public:
  InventoryWorld();
  ~InventoryWorld();

  // A definition with that ID and label (appended to the manager; references hold until the next one).
  InvItem& Define(int id, const std::string& label);
  InvItem& DefineStack(int id, const std::string& label, bool separateSlots = false);
  // An asset whose only action notes its name in the journal.
  ActionListAsset& NoteList(const std::string& name);
  // The labels and counts of the carried slots in order, "-" for an empty slot: "Glass Coin*3 - Key".
  std::string Slots() const;
  std::string Selected() const;
  // The journal entries since the last call.
  std::vector<std::string> TakeJournal();

  ListWorld lists;
  InventoryManager manager;
  RuntimeInventory* inventory = nullptr;
  SettingsManager& settings;

 private:
  std::vector<Platform::Subscription> subscriptions_;
};

}  // namespace PX::Test
