// Using, examining, running interactions and combining items: which list runs, and what is reported.

#include <gtest/gtest.h>

#include "InventoryWorld.h"
#include "px/core/StateHandler.h"
#include "px/inventory/RuntimeInventory.h"

namespace PX {
namespace {

using Strings = std::vector<std::string>;

// Lets a test hang a list on an item. The list itself stays with the test world, and a default
// AssetRef stands for no list.
AssetRef<ActionListAsset> Ref(ActionListAsset& asset) {
  return AssetRef<ActionListAsset>(&asset);
}

// All three items are carried from the start. Tests change the carried items, not the definitions,
// because those are what the inventory acts on. The constructor throws away the add entries, so a
// journal starts with what the test does.
class InventoryUseTest : public ::testing::Test {
 protected:
  InventoryUseTest() {
    w.Define(0, "Glass");
    w.Define(1, "Letter");
    w.Define(2, "Key");
    inv().Add(0);
    inv().Add(1);
    inv().Add(2);
    w.TakeJournal();
  }
  RuntimeInventory& inv() { return *w.inventory; }
  // The item must be carried, since the result of GetItem is used without a check.
  InvItem& Carried(int id) { return *inv().GetItem(id); }
  PX::Test::InventoryWorld w;
};

TEST_F(InventoryUseTest, UseRunsTheItemsListOrSelectsIt) {
  Carried(0).useActionList = Ref(w.NoteList("glass-use"));
  inv().SelectItemByID(1);
  w.TakeJournal();
  inv().Use(&Carried(0));
  // The item in hand is let go before the use is reported. A plain use carries icon 0.
  EXPECT_EQ(w.TakeJournal(), (Strings{"deselect:Letter", "interact:Glass:0", "glass-use"}));
  // Letter has no use list, so using it puts it in the hand.
  inv().Use(&Carried(1));
  EXPECT_EQ(w.Selected(), "Letter");
  // An item with a recipe slot is not used, and neither is null. Letter staying in hand shows that
  // both calls did nothing.
  Carried(2).recipeSlot = 0;  // in a crafting grid
  inv().Use(&Carried(2));
  inv().Use(nullptr);
  EXPECT_EQ(w.Selected(), "Letter");
}

TEST_F(InventoryUseTest, LookRunsTheExamineListOnly) {
  // Without an examine list nothing happens at all: no report, and unlike Use, no selecting.
  inv().Look(&Carried(0));
  EXPECT_TRUE(w.TakeJournal().empty());
  Carried(0).lookActionList = Ref(w.NoteList("glass-look"));
  inv().Look(&Carried(0));
  EXPECT_EQ(w.TakeJournal(), (Strings{"interact:Glass:0", "glass-look"}));
}

TEST_F(InventoryUseTest, RunInteractionFallsBackToSelectingThenToTheUnhandledReport) {
  InvInteraction read;
  read.iconID = 3;
  read.actionList = Ref(w.NoteList("letter-read"));
  Carried(1).interactions.push_back(read);
  Carried(1).interactions.push_back(InvInteraction{{}, 4});  // an icon without a list
  w.settings.interactionMethod = PX_InteractionMethod::ChooseInteractionThenHotspot;
  w.settings.inventoryInteractions = InventoryInteractions::Multiple;
  w.settings.selectInvWithUnhandled = true;
  w.settings.selectInvWithIconID = 4;
  w.settings.giveInvWithUnhandled = true;
  w.settings.giveInvWithIconID = 5;

  // Icon 3 has a list and runs it. Icon 4 is listed without one, so it selects the item. Icon 5 is
  // not listed but is the giving icon, so it selects the item to give. Icon 6 matches nothing and
  // is only reported.
  struct Case {
    int icon;
    Strings journal;
    const char* selected;
    bool giving;
  } cases[] = {
      {3, {"interact:Letter:3", "letter-read"}, "none", false},
      {4, {"select:Letter"}, "Letter", false},
      {5, {"select:Letter"}, "Letter", true},
      {6, {"interact:Letter:6"}, "none", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.icon);
    inv().SetNull();
    w.TakeJournal();
    inv().RunInteraction(&Carried(1), c.icon);
    EXPECT_EQ(w.TakeJournal(), c.journal);
    EXPECT_EQ(w.Selected(), c.selected);
    // The mode says something only while an item is in hand.
    if (inv().SelectedItem()) {
      EXPECT_EQ(inv().IsGivingItem(), c.giving);
    }
  }
  // In conversations only when the settings allow it.
  w.lists.handler->SetGameState(GameState::DialogOptions);
  inv().SetNull();
  w.TakeJournal();
  inv().RunInteraction(&Carried(1), 3);
  EXPECT_TRUE(w.TakeJournal().empty());
  w.settings.allowInventoryInteractionsDuringConversations = true;
  inv().RunInteraction(&Carried(1), 3);
  EXPECT_EQ(w.TakeJournal(), (Strings{"interact:Letter:3", "letter-read"}));
  w.lists.handler->SetGameState(GameState::Normal);
}

// Glass (0) is in hand and combined with Letter (1).
TEST_F(InventoryUseTest, TheCombineTable) {
  // One row is a set of conditions and the list that must run. The target's list comes first. The
  // used item's own list counts only with reverse combinations or with choose hotspot and multiple
  // interactions. After that come the used item's unhandled list and then the global one.
  struct Case {
    const char* name;
    bool glassListsLetter;
    bool letterListsGlass;
    bool reverse;
    bool chooseHotspotMultiple;
    bool glassUnhandled;
    bool globalUnhandled;
    const char* runs;  // null: nothing runs
  } cases[] = {
      {"only the target lists the used item", false, true, false, false, true, true, "letter+glass"},
      {"both list each other: the target wins", true, true, false, false, false, false, "letter+glass"},
      {"only the used item lists the target", true, false, false, false, true, true, "glass-unhandled"},
      {"... with reverse combinations", true, false, true, false, false, false, "glass+letter"},
      {"... with choose hotspot then multiple", true, false, false, true, false, false, "glass+letter"},
      {"nobody: the item's unhandled list", false, false, false, false, true, true, "glass-unhandled"},
      {"nobody: the global unhandled list", false, false, false, false, false, true, "global-unhandled"},
      {"nobody and no unhandled list", false, false, false, false, false, false, nullptr},
  };
  ActionListAsset& glassLetter = w.NoteList("glass+letter");
  ActionListAsset& letterGlass = w.NoteList("letter+glass");
  ActionListAsset& glassUnhandled = w.NoteList("glass-unhandled");
  ActionListAsset& globalUnhandled = w.NoteList("global-unhandled");
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    InvItem& glass = Carried(0);
    InvItem& letter = Carried(1);
    // The items live on from row to row, so the pairs of the row before have to be cleared.
    glass.combineID.clear();
    glass.combineActionList.clear();
    letter.combineID.clear();
    letter.combineActionList.clear();
    if (c.glassListsLetter) {
      glass.combineID.push_back(1);
      glass.combineActionList.push_back(Ref(glassLetter));
    }
    if (c.letterListsGlass) {
      letter.combineID.push_back(0);
      letter.combineActionList.push_back(Ref(letterGlass));
    }
    glass.unhandledCombineActionList = c.glassUnhandled ? Ref(glassUnhandled) : AssetRef<ActionListAsset>();
    inv().unhandledCombine = c.globalUnhandled ? Ref(globalUnhandled) : AssetRef<ActionListAsset>();
    w.settings.reverseInventoryCombinations = c.reverse;
    w.settings.interactionMethod = c.chooseHotspotMultiple
                                       ? PX_InteractionMethod::ChooseHotspotThenInteraction
                                       : PX_InteractionMethod::ContextSensitive;
    w.settings.inventoryInteractions =
        c.chooseHotspotMultiple ? InventoryInteractions::Multiple : InventoryInteractions::Single;

    inv().SelectItem(&glass);
    // Selecting leaves its own entry, which must not mix with those of the combination.
    w.TakeJournal();
    inv().Combine(&glass, &letter);
    // The report comes before the list, names the used item first, and is made even when no list
    // runs.
    Strings expected{"combine:Glass:Letter"};
    if (c.runs) expected.push_back(c.runs);
    EXPECT_EQ(w.TakeJournal(), expected);
    // The hand empties quietly (no Deselect) after both defined and unhandled combinations by default.
    EXPECT_EQ(w.Selected(), "none");
  }
}

TEST_F(InventoryUseTest, WithNothingInHandTheSecondItemIsTheOneUsed) {
  InvItem& glass = Carried(0);
  glass.combineID = {1};
  glass.combineActionList = {Ref(w.NoteList("glass gets letter"))};
  // The arguments are Glass, then Letter, but the report turns them round: Letter is used on
  // Glass, so the list on Glass is the one that runs.
  inv().Combine(&glass, &Carried(1));
  EXPECT_EQ(w.TakeJournal(), (Strings{"combine:Letter:Glass", "glass gets letter"}));
}

TEST_F(InventoryUseTest, UnevenCombineListsPairUpToTheShorter) {
  InvItem& letter = Carried(1);
  // Glass is the second ID but there is only one list, so it has no partner. The combination
  // counts as undefined and goes to the global unhandled list; the Key's list must not run in its
  // place.
  letter.combineID = {2, 0};
  letter.combineActionList = {Ref(w.NoteList("letter+key"))};
  inv().unhandledCombine = Ref(w.NoteList("global-unhandled"));
  inv().SelectItem(&Carried(0));
  w.TakeJournal();
  inv().Combine(&Carried(0), &letter);
  EXPECT_EQ(w.TakeJournal(), (Strings{"combine:Glass:Letter", "global-unhandled"}));
}

TEST_F(InventoryUseTest, SelfCombiningDeselectsAndMayExamine) {
  Carried(0).lookActionList = Ref(w.NoteList("glass-look"));
  inv().SelectItem(&Carried(0));
  w.TakeJournal();
  inv().Combine(&Carried(0), &Carried(0));
  EXPECT_EQ(w.TakeJournal(), (Strings{"deselect:Glass", "combine:Glass:Glass"}));
  w.settings.inventoryDragDrop = true;
  w.settings.inventoryDropLook = true;
  // The first call emptied the hand, so no deselect is reported here. With both drag settings on,
  // dropping an item on itself examines it before the combination is reported.
  inv().Combine(&Carried(0), &Carried(0));
  EXPECT_EQ(w.TakeJournal(), (Strings{"interact:Glass:0", "glass-look", "combine:Glass:Glass"}));
}

TEST_F(InventoryUseTest, TheHandStaysFullWhenTheSettingsKeepIt) {
  w.settings.inventoryDisableDefined = false;
  w.settings.inventoryDisableUnhandled = false;
  inv().SelectItem(&Carried(0));
  // Neither item lists the other, so this takes the unhandled way, and with its setting off Glass
  // stays in hand.
  inv().Combine(&Carried(0), &Carried(2));
  EXPECT_EQ(w.Selected(), "Glass");
}

TEST_F(InventoryUseTest, TheInvItemConveniencesGoThroughTheInventory) {
  InvItem& letter = Carried(1);
  letter.lookActionList = Ref(w.NoteList("letter-look"));
  letter.interactions.push_back(InvInteraction{Ref(w.NoteList("letter-read")), 7});
  letter.RunExamineInteraction();
  // The default interaction runs the item's first standard icon, here 7, so it leaves the same
  // entries as asking for 7 directly.
  letter.RunDefaultInteraction();
  letter.RunUseInteraction(7);
  letter.Select();
  EXPECT_EQ(w.TakeJournal(), (Strings{"interact:Letter:0", "letter-look", "interact:Letter:7", "letter-read",
                                      "interact:Letter:7", "letter-read", "select:Letter"}));
  EXPECT_EQ(letter.GetFirstStandardIcon(), 7);
  EXPECT_EQ(Carried(0).GetFirstStandardIcon(), -1);
  EXPECT_TRUE(Carried(0).combineID.empty());
  // Only the item's own combineID is looked at. Glass lists Letter, which is enough without an
  // action list, and the other direction stays false.
  Carried(0).combineID = {1};
  EXPECT_TRUE(Carried(0).DoesHaveInventoryInteraction(letter));
  EXPECT_FALSE(letter.DoesHaveInventoryInteraction(Carried(0)));
}

}  // namespace
}  // namespace PX
