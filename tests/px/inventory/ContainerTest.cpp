/*
 * Tests how a container stores items: adding, removing, inserting at an index, cleaning up its
 * slots on creation, becoming the active container and giving an item to the player. The fixture
 * defines four items in two categories, Make builds a container with the given fields, and Slots
 * turns its slots into a short text that the tests compare after a change. Whether slots may be
 * reordered is read from the shared settings, so a test sets that flag before it makes the
 * container.
 */
#include "px/inventory/Container.h"

#include <gtest/gtest.h>

#include "InventoryWorld.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/interaction/PlayerInput.h"

namespace PX {
namespace {

class ContainerTest : public ::testing::Test {
 protected:
  // Category 1 holds Letter and Match, category 2 holds Coin and Key. Coin piles up in one slot,
  // while Match also stacks but takes a separate slot for each piece.
  ContainerTest() {
    w.Define(0, "Letter").binID = 1;
    w.DefineStack(1, "Coin").binID = 2;
    w.DefineStack(2, "Match", true).binID = 1;
    w.Define(3, "Key").binID = 2;
  }
  Container& Make(std::vector<ContainerItem> items = {}, bool limit = false, std::vector<int> categories = {},
                  int maxSlots = 0) {
    Object& object = w.lists.engine.GetWorld().CreateObject("Drawer");
    auto* made = object.AddComponent<Container>();
    made->items = std::move(items);
    made->limitToCategory = limit;
    made->categoryIDs = std::move(categories);
    made->maxSlots = maxSlots;
    // Loading a scene sets the fields before the component is created.
    made->Created();
    return *made;
  }
  // Writes a filled slot as item ID, "x" and count, and an empty one as "-". An empty slot
  // followed by three Coins reads "- 1x3".
  static std::string Slots(const Container& c) {
    std::string text;
    for (const ContainerItem& item : c.items) {
      if (!text.empty()) text += ' ';
      text += item.IsEmpty() ? "-" : std::to_string(item.linkedID) + "x" + std::to_string(item.count);
    }
    return text;
  }
  PX::Test::InventoryWorld w;
};

TEST_F(ContainerTest, AddingStacksRespectsCategoriesAndFillsGapsWhenReordering) {
  for (bool reorder : {false, true}) {
    SCOPED_TRACE(reorder);
    w.settings.canReorderItems = reorder;
    Container& drawer = Make({}, true, {1, 2});
    EXPECT_TRUE(drawer.Add(0));
    EXPECT_TRUE(drawer.Add(1, 2));
    EXPECT_TRUE(drawer.Add(1, 3));
    EXPECT_TRUE(drawer.Add(3));
    // No item has ID 42, so nothing is added and the slots below stay as they were.
    EXPECT_FALSE(drawer.Add(42));
    EXPECT_EQ(Slots(drawer), "0x1 1x5 3x1");
    // With reordering the emptied slot stays as a gap, and the next new item fills it. Without
    // reordering the later slots close up and the new item goes to the end.
    drawer.Remove(drawer.items[0]);
    EXPECT_EQ(Slots(drawer), reorder ? "- 1x5 3x1" : "1x5 3x1");
    drawer.Add(2);
    EXPECT_EQ(Slots(drawer), reorder ? "2x1 1x5 3x1" : "1x5 3x1 2x1");
    // Narrowing the categories only affects later adds. The Match already inside stays, so the
    // count is 1 + 5 + 1 = 7.
    drawer.categoryIDs = {2};
    EXPECT_FALSE(drawer.Add(0));
    EXPECT_EQ(drawer.Count(), 7);
    EXPECT_EQ(drawer.FilledSlots(), 3);
  }
}

TEST_F(ContainerTest, RemovingByAmountEmptiesAtZeroAndTheLastSlotGoes) {
  w.settings.canReorderItems = true;
  Container& drawer = Make({{1, 5, 0}, {3, 1, 1}});
  drawer.Remove(drawer.items[0], 2);
  EXPECT_EQ(Slots(drawer), "1x3 3x1");
  drawer.Remove(drawer.items[0], 3);
  EXPECT_EQ(Slots(drawer), "- 3x1");
  drawer.Remove(drawer.items[1], -1);  // the last slot is taken out, not marked
  EXPECT_EQ(Slots(drawer), "-");
  EXPECT_EQ(drawer.GetCount(3), 0);
}

TEST_F(ContainerTest, CreationSplitsSeparateSlotsDropsWrongItemsAndCutsToMaxSlots) {
  struct Case {
    bool reorder;
    int maxSlots;
    const char* slots;
  } cases[] = {
      {false, 0, "0x1 2x1 2x1 2x1"},
      {true, 0, "0x1 - 2x1 2x1 2x1"},
      {false, 3, "0x1 2x1 2x1"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slots);
    w.settings.canReorderItems = c.reorder;
    // Coin is in category 2 and is dropped, leaving a gap only when reordering is on. The three
    // Matches split into three slots. A maxSlots of 0 sets no limit, while 3 cuts the four slots
    // to three.
    Container& drawer = Make({{0, 1, 0}, {1, 4, 1}, {2, 3, 2}}, true, {1}, c.maxSlots);
    EXPECT_EQ(Slots(drawer), c.slots);
    // Every filled slot has an ID of its own.
    std::vector<int> ids;
    for (const ContainerItem& item : drawer.items)
      if (!item.IsEmpty()) ids.push_back(item.id);
    // Sorting puts equal IDs side by side, which is what adjacent_find needs to see a duplicate.
    std::sort(ids.begin(), ids.end());
    EXPECT_EQ(std::adjacent_find(ids.begin(), ids.end()), ids.end());
  }
}

TEST_F(ContainerTest, InsertAtMergesFillsInsertsOrPads) {
  w.settings.canReorderItems = true;
  Container& drawer = Make({{1, 2, 0}, {-1, 0, 0}, {3, 1, 1}});
  // The same stackable item is at index 0, so the counts merge: 2 + 3 = 5.
  drawer.InsertAt(1, 0, 3);
  EXPECT_EQ(Slots(drawer), "1x5 - 3x1");
  drawer.InsertAt(0, 1);
  EXPECT_EQ(Slots(drawer), "1x5 0x1 3x1");
  drawer.InsertAt(2, 1);
  EXPECT_EQ(Slots(drawer), "1x5 2x1 0x1 3x1");
  // Index 6 lies past the four slots, so two empty ones are added at 4 and 5 first.
  drawer.InsertAt(2, 6);
  EXPECT_EQ(Slots(drawer), "1x5 2x1 0x1 3x1 - - 2x1");
  EXPECT_EQ(drawer.InsertAt(2, -1), nullptr);
  EXPECT_EQ(drawer.GetItemsWithInvID(2).size(), 2u);
  EXPECT_EQ(drawer.NewContainerItemID(), 5);
}

TEST_F(ContainerTest, InteractingMakesItTheActiveContainer) {
  Container& drawer = Make({{0, 1, 0}});
  drawer.Interact();
  EXPECT_EQ(KickStarter::playerInput()->activeContainer.Get(), &drawer);
}

TEST_F(ContainerTest, AnItemInHandFromAContainerMovesIntoTheInventory) {
  Container& drawer = Make({{1, 3, 0}, {0, 1, 1}});
  RuntimeInventory& inv = *w.inventory;
  inv.Add(3);
  inv.SelectItem(&drawer, &drawer.items[1]);
  ASSERT_EQ(w.Selected(), "Letter");
  EXPECT_EQ(inv.SelectedContainerItem(), &drawer.items[1]);
  EXPECT_FALSE(inv.IsItemCarried(inv.SelectedItem()));
  // Drops the entries made so far, so the next TakeJournal shows what the move alone reports: an
  // add, and no deselect although the hand empties.
  w.TakeJournal();
  inv.MoveItemToIndex(inv.SelectedItem(), 0);
  EXPECT_EQ(w.Slots(), "Letter Key");
  EXPECT_EQ(Slots(drawer), "1x3");
  EXPECT_EQ(w.Selected(), "none");
  EXPECT_EQ(w.TakeJournal(), (std::vector<std::string>{"add:Letter:1"}));
  EXPECT_TRUE(inv.CanTransferContainerItemsToInventory(drawer.items[0]));
  EXPECT_FALSE(inv.CanTransferContainerItemsToInventory(ContainerItem{}));
}

}  // namespace
}  // namespace PX
