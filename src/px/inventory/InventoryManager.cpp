/*
 * Answers lookups over the inventory's definitions and hands out IDs for new ones. Lookups by item
 * ID go through a lazily built index from ID to position; the other lookups scan their list.
 * Pointers returned point into the manager's vectors, so they hold only while those lists are not
 * resized. FieldsRead publishes the item and category labels once the record has been read.
 */
#include "px/inventory/InventoryManager.h"

#include "platform/base/Runtime.h"
#include "platform/data/RecordLabels.h"

#include "px/core/LowestFreeID.h"
#include "px/core/RecordKinds.h"

namespace PX {

namespace {
template <class T>
const T* FirstWithID(const std::vector<T>& list, int id) {
  for (const T& entry : list)
    if (entry.id == id) return &entry;
  return nullptr;
}

// Gathers the IDs in use and asks for the lowest free one, so a gap left by a deleted entry is
// used again.
template <class T>
int NewID(const std::vector<T>& list) {
  std::vector<int> taken;
  taken.reserve(list.size());
  for (const T& entry : list) taken.push_back(entry.id);
  return LowestFreeID(taken);
}
}  // namespace

const InvItem* InventoryManager::GetItem(int id) const {
  // A different address or size shows that the vector was replaced or resized. The emptiness test
  // catches an index cleared by VisitFields when the list happens to keep both. emplace ignores
  // repeated IDs, so the first definition wins, as in a scan.
  if (indexedData_ != items.data() || indexedSize_ != items.size() || itemIndex_.empty() != items.empty()) {
    itemIndex_.clear();
    for (std::size_t i = 0; i < items.size(); ++i) itemIndex_.emplace(items[i].id, i);
    indexedData_ = items.data();
    indexedSize_ = items.size();
  }
  auto found = itemIndex_.find(id);
  // The stored position is checked against the item now sitting there before it is used, so a
  // stale entry leads to the scan below and not to the wrong item.
  if (found != itemIndex_.end() && found->second < items.size() && items[found->second].id == id) {
    // Definitions are not edited during play; one edited in place to an ID found earlier is not seen.
    return &items[found->second];
  }
  // An ID edited in place since the index was built: scan, and rebuild on the next lookup.
  indexedData_ = nullptr;
  return FirstWithID(items, id);
}

const InvItem* InventoryManager::GetItem(const std::string& name) const {
  for (const InvItem& item : items)
    if (item.label == name) return &item;
  return nullptr;
}

const InvVar* InventoryManager::GetProperty(int id) const {
  if (id < 0) return nullptr;
  return FirstWithID(invVars, id);
}

const Recipe* InventoryManager::GetRecipe(int id) const {
  return FirstWithID(recipes, id);
}

const InvBin* InventoryManager::GetCategory(int id) const {
  return FirstWithID(bins, id);
}

std::string InventoryManager::GetLabel(int id) const {
  const InvItem* item = GetItem(id);
  return item ? item->label : std::string{};
}

bool InventoryManager::CanCarryMultiple(int id) const {
  const InvItem* item = GetItem(id);
  return item && item->canCarryMultiple;
}

std::vector<const InvItem*> InventoryManager::GetItemsInCategory(int categoryID) const {
  std::vector<const InvItem*> found;
  for (const InvItem& item : items)
    if (item.binID == categoryID) found.push_back(&item);
  return found;
}

int InventoryManager::NewItemID() const {
  return NewID(items);
}

int InventoryManager::NewCategoryID() const {
  return NewID(bins);
}

int InventoryManager::NewRecipeID() const {
  return NewID(recipes);
}

void InventoryManager::FieldsRead(std::vector<Platform::ReadProblem>&) {
  RecordKinds::Publish(RecordKinds::kInventoryItem, items, &InvItem::id, &InvItem::label);
  RecordKinds::Publish(RecordKinds::kInventoryCategory, bins, &InvBin::id, &InvBin::label);
}

}  // namespace PX
