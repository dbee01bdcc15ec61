#pragma once
// A component holding items of its own (a chest, a drawer): the player takes items out of it and puts items
// into it through a container menu, which opens when the container is interacted with.

#include <vector>

#include "px/core/Framework.h"
#include "px/core/RecordKinds.h"
#include "px/inventory/ContainerItem.h"

namespace PX {

class Container : public Component {
  PX_TYPE(Container, Component)

  std::vector<ContainerItem> items;
  bool limitToCategory = false;
  std::vector<int> categoryIDs;
  int maxSlots = 0;  // 0 or less: unlimited

  // Makes this the active container of player input, which opens the container menus.
  void Interact();

  // False for an ID without a definition, or an item outside the container's categories.
  bool Add(int id, int amount = 1);
  // A negative amount empties the slot; otherwise the count drops and the slot empties at 0.
  void Remove(ContainerItem& containerItem, int amount = -1);
  // From the first slot holding the item (every slot with removeAllInstances); a negative amount
  // empties the slots.
  void Remove(int id, int amount = -1, bool removeAllInstances = false);
  void RemoveAll();
  // The count of the first slot holding the item; 0 when none.
  int GetCount(int id) const;
  // Merges into a stack at the index, fills an empty slot there (with reordering), inserts, or appends
  // after padding with empty slots. A negative index does nothing.
  ContainerItem* InsertAt(int itemID, int index, int count = 1);
  std::vector<ContainerItem*> GetItemsWithInvID(int id);
  ContainerItem* GetItem(int containerItemID);
  // The sum of the counts.
  int Count() const;
  int FilledSlots() const;
  bool IsCarrying(int id) const { return GetCount(id) > 0; }
  // The ID a new slot gets.
  int NewContainerItemID() const;

  void Created() override;
  void VisitFields(FieldVisitor& v) override {
    Super::VisitFields(v);
    PX_FIELDS(v, items, limitToCategory);
    Platform::RecordIDList(v, "categoryIDs", categoryIDs, RecordKinds::kInventoryCategory);
    PX_FIELDS(v, maxSlots);
  }

 private:
  void ClearWrongItems();
  bool InCategories(int binID) const;
  void EmptySlot(std::size_t index);
};

}  // namespace PX
