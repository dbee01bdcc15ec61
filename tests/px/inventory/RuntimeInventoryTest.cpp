/*
 * Drives the run's inventory through its public calls and checks what they leave behind. A fresh
 * world with five definitions is built for each test; the test acts on the inventory, then
 * compares the slots written as text, the selected label, the journal of events or the log. Taking
 * the journal also empties it, so a test takes it once after its setup to leave just the events of
 * the step it is about. Settings sit in the same world and are changed before the calls that
 * depend on them. Save text is checked both as a round trip and as the store in which another
 * player's items are kept.
 */
#include "px/inventory/RuntimeInventory.h"

#include <gtest/gtest.h>

#include <limits>

#include "InventoryWorld.h"
#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/core/MainData.h"
#include "px/inventory/InventoryText.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Strings = std::vector<std::string>;

class RuntimeInventoryTest : public ::testing::Test {
 protected:
  // The IDs run from 0 in the order of definition, so an item's ID is also its index in the
  // manager's items; tests that write items[2] for the Coin rely on this. Coin piles up in one
  // slot, Match takes a slot for each unit, and the other three are single items.
  RuntimeInventoryTest() {
    w.Define(0, "Glass");
    w.Define(1, "Letter");
    w.DefineStack(2, "Coin");
    w.DefineStack(3, "Match", true);
    w.Define(4, "Key");
  }
  // Dereferences the world's pointer without a check, so the world must have set it by the time a
  // test body runs.
  RuntimeInventory& inv() { return *w.inventory; }
  PX::Test::InventoryWorld w;
};

// --- Adding ---

TEST_F(RuntimeInventoryTest, AddingASingleItemAlreadyCarriedAddsNothingButSelectsWhenAsked) {
  inv().Add(0);
  w.TakeJournal();
  // The third argument asks for the item to be selected. It is honoured even though the Glass is
  // carried already and its count stays as it was.
  inv().Add(0, 1, true);
  EXPECT_EQ(w.Slots(), "Glass");
  EXPECT_EQ(w.Selected(), "Glass");
  // Nothing was added, so no add event; the selection is reported.
  EXPECT_EQ(w.TakeJournal(), (Strings{"select:Glass"}));
}

TEST_F(RuntimeInventoryTest, StacksGrowInTheirSlotAndSeparateSlotsGetDistinctRecords) {
  inv().Add(2, 2);
  inv().Add(2, 3);
  inv().Add(3, 3);
  // 2 and 3 coins share one slot as 5, while 3 matches become three slots of 1.
  EXPECT_EQ(w.Slots(), "Coin*5 Match*1 Match*1 Match*1");
  // The separate slots must hold different records: with one shared record, a change to the count
  // in one slot would show in all three.
  EXPECT_NE(inv().localItems[1], inv().localItems[2]);
  EXPECT_NE(inv().localItems[2], inv().localItems[3]);
  EXPECT_EQ(inv().GetCount(3), 3);
  // An add raises one event with the whole amount, also when it fills three slots.
  EXPECT_EQ(w.TakeJournal(), (Strings{"add:Coin:2", "add:Coin:3", "add:Match:3"}));
}

TEST_F(RuntimeInventoryTest, ReorderingLeavesGapsThatTheNextItemFills) {
  struct Case {
    bool reorder;
    const char* afterRemove;
    const char* afterAdd;
  } cases[] = {{true, "Glass - Key", "Glass Coin*1 Key"}, {false, "Glass Key", "Glass Key Coin*1"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.reorder);
    w.settings.canReorderItems = c.reorder;
    // Empties the list left by the previous case, so both start from no slots at all.
    inv().RemoveAll();
    inv().Add(0);
    inv().Add(1);
    inv().Add(4);
    // Takes the middle item. With reordering on, slot 1 stays empty and the Coin lands there; with
    // it off, the Key moves up and the Coin goes to the end.
    inv().Remove(1);
    EXPECT_EQ(w.Slots(), c.afterRemove);
    inv().Add(2);
    EXPECT_EQ(w.Slots(), c.afterAdd);
  }
}

TEST_F(RuntimeInventoryTest, AddingToTheFrontOfAFilledSlotIsNotSelected) {
  inv().Add(0);
  // The fourth argument is the player, -1 being the one in play, and the last puts the item at the
  // front. The Glass already holds slot 0, so the Letter pushes in before it and the request to
  // select is dropped.
  inv().Add(1, 1, true, -1, true);
  EXPECT_EQ(w.Slots(), "Letter Glass");
  EXPECT_EQ(w.Selected(), "none");
  inv().RemoveAll();
  // The same call on an empty list does select, which shows that the filled front slot made the
  // difference.
  inv().Add(1, 1, true, -1, true);
  EXPECT_EQ(w.Selected(), "Letter");
}

TEST_F(RuntimeInventoryTest, AddingAnUnknownItemWarnsAndKeepsTheList) {
  inv().Add(0);
  w.TakeJournal();
  LogCapture log;
  // Three adds that must change nothing: an ID without a definition, a label without one, and an
  // amount of zero for a known item.
  inv().Add(99);
  inv().Add("Umbrella");
  inv().Add(0, 0);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning,
                   "Cannot add inventory with ID=99, because it cannot be found in the Inventory Manager."));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Umbrella"));
  EXPECT_EQ(w.Slots(), "Glass");
  EXPECT_TRUE(w.TakeJournal().empty());
}

TEST_F(RuntimeInventoryTest, CountsSaturateAtTheIntegerMaximum) {
  constexpr int kMax = std::numeric_limits<int>::max();
  inv().Add(2, kMax - 1);
  // The plain sum would be four above the largest int, and signed overflow is undefined in C++, so
  // the count has to stop at the maximum.
  inv().Add(2, 5);
  EXPECT_EQ(inv().GetCount(2), kMax);
  // Units of another item neither count towards the full stack nor disturb it.
  inv().Add(3, 2);
  EXPECT_EQ(inv().GetCount(2), kMax);
}

// --- Removing ---

TEST_F(RuntimeInventoryTest, RemovingPartOfAStackRaisesTheRemovalTwice) {
  inv().Add(2, 5);
  w.TakeJournal();
  // Taking 2 of 5 by ID leaves 3 and puts the same entry in the journal twice. Taking the last 3
  // empties the slot and gives a single entry, so a listener cannot add up the amounts of partial
  // removals.
  inv().Remove(2, 2);
  EXPECT_EQ(inv().GetCount(2), 3);
  EXPECT_EQ(w.TakeJournal(), (Strings{"remove:Coin:2", "remove:Coin:2"}));
  inv().Remove(2, 3);
  EXPECT_EQ(w.Slots(), "");
  EXPECT_EQ(w.TakeJournal(), (Strings{"remove:Coin:3"}));
}

TEST_F(RuntimeInventoryTest, RemovingSeparateSlotsTakesOneSlotPerUnit) {
  inv().Add(3, 4);
  inv().Remove(3, 3);
  EXPECT_EQ(w.Slots(), "Match*1");
  inv().Add(3, 2);
  // Without an amount, removal by ID takes the item out altogether: the one match left and the two
  // just added fill three slots, and all three go.
  inv().Remove(3);
  EXPECT_EQ(w.Slots(), "");
}

TEST_F(RuntimeInventoryTest, RemovingTheVeryRecordByAmount) {
  struct Case {
    int amount;
    const char* slots;
    Strings events;
  } cases[] = {
      {-1, "", {"remove:Coin:5"}},       // negative: the whole slot
      {0, "Coin*5", {}},                 // nothing
      {2, "Coin*3", {"remove:Coin:2"}},  // part of the stack
      {5, "", {"remove:Coin:5"}},        // all of it
      {9, "", {"remove:Coin:5"}},        // more than held: the units there were
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.amount);
    inv().RemoveAll();
    inv().Add(2, 5);
    w.TakeJournal();
    // Passes the record itself instead of the ID. It is looked up anew in each case because the
    // RemoveAll above has taken out the former one. A part removal by this way raises one event,
    // where the removal by ID raises two.
    inv().Remove(inv().GetItem(2), c.amount);
    EXPECT_EQ(w.Slots(), c.slots);
    EXPECT_EQ(w.TakeJournal(), c.events);
  }
}

// The order of the events is the point here: the deselection comes before the removal, so a
// listener to the removal no longer finds the outgoing item selected.
TEST_F(RuntimeInventoryTest, EveryWayOutDeselectsFirstWhileAStackKeepingUnitsStaysSelected) {
  struct Case {
    const char* name;
    void (*act)(RuntimeInventory&);
    const char* selected;
    Strings events;
  } cases[] = {
      {"Remove by ID",
       [](RuntimeInventory& i) { i.Remove(0); },
       "none",
       {"deselect:Glass", "remove:Glass:1"}},
      {"Replace",
       [](RuntimeInventory& i) { i.Replace(1, 0); },
       "none",
       {"deselect:Glass", "remove:Glass:1", "add:Letter:1"}},
      {"Remove all",
       [](RuntimeInventory& i) { i.RemoveAll(); },
       "none",
       {"deselect:Glass", "remove:Glass:1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Clears what the previous case left, such as the Letter brought in by the replace, so that
    // the Glass is alone and selected when the action runs.
    inv().RemoveAll();
    inv().Add(0);
    inv().SelectItemByID(0);
    w.TakeJournal();
    c.act(inv());
    EXPECT_EQ(w.Selected(), c.selected);
    EXPECT_EQ(w.TakeJournal(), c.events);
    EXPECT_FALSE(inv().selectedItem);
  }
  // The last case emptied the list, so the Coin stands alone. 5 less 2 leaves 3 units in the slot,
  // and the selection holds.
  inv().Add(2, 5);
  inv().SelectItemByID(2);
  inv().Remove(2, 2);
  EXPECT_EQ(w.Selected(), "Coin");
}

// --- Replacing ---

TEST_F(RuntimeInventoryTest, ReplacingKeepsTheSlot) {
  inv().Add(0);
  inv().Add(1);
  inv().Add(4);
  w.TakeJournal();
  // The arguments are the new item, the old one and the amount of the new. The Letter leaves the
  // middle slot and 3 coins take its place, with the Glass and the Key where they were.
  inv().Replace(2, 1, 3);
  EXPECT_EQ(w.Slots(), "Glass Coin*3 Key");
  EXPECT_EQ(w.TakeJournal(), (Strings{"remove:Letter:1", "add:Coin:3"}));
}

TEST_F(RuntimeInventoryTest, ReplaceDoesNothingWhenTheNewItemIsCarriedAndAddsWhenTheOldIsNot) {
  inv().Add(0);
  inv().Add(1);
  // The Glass is the new item and is already carried, so the Letter is kept too.
  inv().Replace(0, 1);
  EXPECT_EQ(w.Slots(), "Glass Letter");
  // Here the old item, the Coin, is not carried: nothing is taken away and the Key is added at the
  // end.
  inv().Replace(4, 2);
  EXPECT_EQ(w.Slots(), "Glass Letter Key");
}

TEST_F(RuntimeInventoryTest, ReplacingWithAnUndefinedItemChangesNothingAndRaisesNothing) {
  inv().Add(1);
  w.TakeJournal();
  LogCapture log;
  // The new item has to be found before the old one is given up; in the other order a wrong ID
  // would cost the player the Letter.
  inv().Replace(77, 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot add inventory with ID=77"));
  EXPECT_EQ(w.Slots(), "Letter");
  EXPECT_TRUE(w.TakeJournal().empty());
}

// --- Selecting ---

TEST_F(RuntimeInventoryTest, SelectingTheSelectedItemAgainDeselectsIt) {
  inv().Add(0);
  InvItem* glass = inv().GetItem(0);
  inv().SelectItem(glass);
  inv().SelectItem(glass);
  EXPECT_EQ(w.Selected(), "none");
  EXPECT_EQ(w.TakeJournal(), (Strings{"add:Glass:1", "select:Glass", "deselect:Glass"}));
  // The last selected item outlives the deselection, and ReselectLastItem works from it.
  EXPECT_TRUE(inv().lastSelectedItem.Is(glass));
  inv().ReselectLastItem();
  EXPECT_EQ(w.Selected(), "Glass");
}

TEST_F(RuntimeInventoryTest, SelectingWhatIsNotCarriedWarnsAndSelectsNothing) {
  LogCapture log;
  // The Letter is defined but not carried, whereas 42 has no definition at all; the two give
  // different warnings.
  inv().SelectItemByID(1);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Want to select inventory item Letter but player is not carrying it."));
  inv().SelectItemByID(42);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot select inventory with ID=42"));
  EXPECT_EQ(w.Selected(), "none");
  // The last argument allows an item that is not carried. The selection then stands without the
  // item entering the list, so code that uses the selected item cannot take for granted that it is
  // carried.
  inv().SelectItemByID(1, SelectItemMode::Use, true);
  EXPECT_EQ(w.Selected(), "Letter");
  EXPECT_FALSE(inv().IsItemCarried(inv().SelectedItem()));
}

TEST_F(RuntimeInventoryTest, ItemsAreSelectableAndGivableByTheInteractionSettings) {
  struct Case {
    PX_InteractionMethod method;
    SelectInteractions select;
    bool cycle;
    bool canSelect;
    bool canGive;
  } cases[] = {
      {PX_InteractionMethod::ContextSensitive, SelectInteractions::ClickingMenu, true, true, false},
      {PX_InteractionMethod::ChooseInteractionThenHotspot, SelectInteractions::ClickingMenu, true, true,
       true},
      {PX_InteractionMethod::ChooseHotspotThenInteraction,
       SelectInteractions::CyclingCursorAndClickingHotspot, true, false, false},
      {PX_InteractionMethod::ChooseHotspotThenInteraction,
       SelectInteractions::CyclingCursorAndClickingHotspot, false, true, true},
  };
  for (const Case& c : cases) {
    w.settings.interactionMethod = c.method;
    w.settings.selectInteractions = c.select;
    w.settings.cycleInventoryCursors = c.cycle;
    // A capture for each case, so that a line logged in one cannot satisfy the check in the next.
    LogCapture log;
    // The argument asks for the refusal to be logged, and the next check expects that line exactly
    // when items cannot be selected.
    EXPECT_EQ(inv().CanSelectItems(true), c.canSelect);
    EXPECT_EQ(log.Contains("they are included in Interaction cycles instead."), !c.canSelect);
    EXPECT_EQ(inv().CanGiveItems(), c.canGive);
    // Asking for Give mode takes effect just where the settings let items be given; elsewhere the
    // request leaves the inventory not giving.
    inv().SetSelectItemMode(SelectItemMode::Give);
    EXPECT_EQ(inv().IsGivingItem(), c.canGive);
  }
}

// --- Highlight ---

// The pulse after each draw of 0.25 s at speed 1.
TEST_F(RuntimeInventoryTest, HighlightTimelines) {
  inv().Add(0);
  struct Case {
    HighlightType type;
    std::vector<float> pulses;
    HighlightState end;
  } cases[] = {
      {HighlightType::Enable, {0.25f, 0.5f, 0.75f, 1.f, 1.f}, HighlightState::None},
      // Reaching 1 or 0 exactly is not past it: the turn comes with the next draw.
      {HighlightType::PulseOnce,
       {0.25f, 0.5f, 0.75f, 1.f, 1.f, 0.75f, 0.5f, 0.25f, 0.f, 0.f},
       HighlightState::None},
      {HighlightType::PulseContinually, {0.5f, 1.f, 1.f, 0.5f, 0.f, 0.f, 0.5f}, HighlightState::Pulse},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.type));
    // Drops the highlight of the previous case, so the pulse starts from 0 again.
    inv().HighlightItemOffInstant();
    inv().HighlightItem(0, c.type);
    float step = c.type == HighlightType::PulseContinually ? 0.5f : 0.25f;
    // PulseOnce climbs to 1 in four draws of 0.25. The fifth would pass 1, so it is held there and
    // turns the pulse; four more bring it to 0, and the tenth is held at 0 and ends it.
    // PulseContinually turns upwards at that point instead, hence the closing 0.5.
    for (float expected : c.pulses) EXPECT_FLOAT_EQ(inv().AdvanceHighlight(step), expected);
    EXPECT_EQ(inv().highlightState, c.end);
  }
  // Starts at full strength, so Disable fades from 1 to 0.5 to 0 and rests there. The faded item
  // is still the highlighted one.
  inv().HighlightItemOnInstant(0);
  inv().HighlightItem(0, HighlightType::Disable);
  for (float expected : {0.5f, 0.f, 0.f, 0.f}) EXPECT_FLOAT_EQ(inv().AdvanceHighlight(0.5f), expected);
  EXPECT_TRUE(inv().highlightItem.Is(inv().GetItem(0)));
  // An ID without a definition clears the highlighted item instead of leaving the former one.
  inv().HighlightItem(9, HighlightType::Enable);
  EXPECT_FALSE(inv().highlightItem);
}

// --- Moving ---

TEST_F(RuntimeInventoryTest, MovingAnItemIntoAnEmptySlotOrBeforeAFilledOne) {
  w.settings.canReorderItems = true;
  inv().Add(0);
  inv().Add(1);
  inv().Add(4);
  inv().SelectItemByID(0);
  // Index 5 is past the three slots, so the list grows with empty slots up to it. The Glass leaves
  // a gap at slot 0 and, having been selected, is deselected by the move.
  inv().MoveItemToIndex(inv().GetItem(0), 5);
  EXPECT_EQ(w.Slots(), "- Letter Key - - Glass");
  EXPECT_EQ(w.Selected(), "none");
  // Slot 1 holds the Letter, so the Key is inserted before it and what follows shifts by one: the
  // Key's old slot stays as a gap and the Glass goes from index 5 to 6.
  inv().MoveItemToIndex(inv().GetItem(4), 1);
  EXPECT_EQ(w.Slots(), "- Key Letter - - - Glass");
  // A negative index and a null item are both ignored, as the unchanged slots show.
  inv().MoveItemToIndex(inv().GetItem(0), -1);
  inv().MoveItemToIndex(nullptr, 0);
  EXPECT_EQ(w.Slots(), "- Key Letter - - - Glass");
}

// --- Properties ---

TEST_F(RuntimeInventoryTest, PropertiesMultiplyByCountAndTotalsClamp) {
  InvVar weight;
  weight.id = 0;
  weight.type = VariableType::Integer;
  w.manager.invVars.push_back(weight);
  for (InvItem& item : w.manager.items) {
    InvVar& value = item.vars.emplace_back(weight);
    // A Coin is worth 3 and the other items the largest int, so that adding just one of them to
    // the coins already passes the range.
    value.val = item.id == 2 ? 3 : std::numeric_limits<int>::max();
  }
  inv().Add(2, 4);
  // With the second argument true the value is multiplied by the units in the slot, 4 times 3;
  // without it the value of one unit comes back.
  EXPECT_EQ(inv().GetItem(2)->GetProperty(0, true)->val, 12);
  EXPECT_EQ(inv().GetItem(2)->GetProperty(0)->val, 3);
  EXPECT_FALSE(inv().GetItem(2)->GetProperty(-1));
  EXPECT_EQ(inv().GetTotalIntProperty(0), 12);
  inv().Add(0);
  inv().Add(1);
  // 12 plus two maxima does not fit an int, so the total is held at the maximum.
  EXPECT_EQ(inv().GetTotalIntProperty(0), std::numeric_limits<int>::max());
  // The second argument limits the total to one item, which gives the coins' 12 again. A property
  // ID that no item has yields nothing instead of a zero.
  EXPECT_EQ(inv().GetPropertyTotals(0, 2)->val, 12);
  EXPECT_FALSE(inv().GetPropertyTotals(5));
}

// --- Labels ---

TEST_F(RuntimeInventoryTest, PrefixLabelsJoinInLogicalOrder) {
  struct Case {
    const char* first;
    const char* second;
    const char* label;
  } cases[] = {
      {"Use", "on", "Use Glass on"},
      {" ", "on", "Glass on"},
      {"Look at", "", "Look at Glass"},
      {"", "on", "on"},
      {"", "", "Glass"},
  };
  // A first part of a single space is dropped and the item's label kept, but an empty first part
  // drops the label as well when a second part follows. With both empty the bare label remains.
  for (const Case& c : cases)
    EXPECT_EQ(RuntimeInventory::JoinPrefixLabel(c.first, "Glass", c.second), c.label);
  inv().Add(0);
  EXPECT_EQ(inv().GetHotspotPrefixLabel(*inv().GetItem(0), "Glass"), "Use Glass on");
  // Items cannot be given under every interaction method, so this one is set before the Give mode
  // is asked for.
  w.settings.interactionMethod = PX_InteractionMethod::ChooseInteractionThenHotspot;
  inv().SelectItemByID(0, SelectItemMode::Give);
  EXPECT_EQ(inv().GetHotspotPrefixLabel(*inv().GetItem(0), "Glass", 0, true), "Give Glass to");
  // The first part of the label is also left in a member, where it can be read after the call.
  EXPECT_EQ(inv().prefix1, "Give");
}

TEST_F(RuntimeInventoryTest, LabelsPreferTheAlternativeAndHideWhenAsked) {
  w.manager.items[0].altLabel = "Magnifying glass";
  inv().Add(0);
  EXPECT_EQ(inv().GetItem(0)->GetLabel(0), "Magnifying glass");
  EXPECT_EQ(inv().GetItem(0)->GetFullLabel(0), "Magnifying glass");
  // Hiding the hover label empties the full label, the alternative one included.
  inv().showHoverLabel = false;
  EXPECT_EQ(inv().GetItem(0)->GetFullLabel(0), "");
}

// --- Start and save ---

TEST_F(RuntimeInventoryTest, StartFillsTheListFromTheDefinitions) {
  // Marks the definitions before OnStart, which builds the list from them: 3 coins go in one slot
  // and 2 matches in two.
  w.manager.items[0].carryOnStart = true;
  w.manager.items[2].carryOnStart = true;
  w.manager.items[2].count = 3;
  w.manager.items[3].carryOnStart = true;
  w.manager.items[3].count = 2;
  w.manager.items[4].carryOnStart = true;
  w.manager.items[4].canCarryMultiple = true;  // a stack of none is skipped
  InvBin tools;
  tools.id = 7;
  w.manager.bins.push_back(tools);
  inv().OnStart();
  EXPECT_EQ(w.Slots(), "Glass Coin*3 Match*1 Match*1");
  // The Glass was given no bin here, and the start puts it in the one bin there is.
  EXPECT_EQ(inv().GetItem(0)->binID, 7);
  // The items carried from the start come in without add events.
  EXPECT_TRUE(w.TakeJournal().empty());
}

TEST_F(RuntimeInventoryTest, StartWithoutAnInventoryManagerLogsAndCarriesNothing) {
  KickStarter::SetInventoryManager(nullptr);
  LogCapture log;
  inv().OnStart();
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "No Inventory Manager found - please use the Pennatrix window to create one."));
  EXPECT_TRUE(inv().localItems.empty());
  // The manager is held by KickStarter and not by this test, so it is put back for the world to be
  // torn down as it was built.
  KickStarter::SetInventoryManager(&w.manager);
}

TEST_F(RuntimeInventoryTest, TheSaveTextClosesGapsAndReadsBackThroughAdd) {
  w.settings.canReorderItems = true;
  inv().Add(0);
  inv().Add(1);
  inv().Add(2, 4);
  inv().Add(3, 2);
  // With reordering on this leaves an empty slot, for which the text has no entry; a list read
  // back therefore has no gaps.
  inv().Remove(1);
  std::string text = InventoryText::Write(inv().localItems);
  // An entry is the ID and the count with a colon between, and bars part the entries. Separate
  // slots are written one by one, so two matches give 3:1 twice.
  EXPECT_EQ(text, "0:1|2:4|3:1|3:1");
  InvItemList back = InventoryText::Read(text, inv());
  std::string labels;
  for (const auto& item : back) labels += item->label + std::to_string(item->count) + " ";
  EXPECT_EQ(labels, "Glass1 Coin4 Match1 Match1 ");
}

// An ID met again in the text goes by the stacking rules, as the list-level Add of each entry in turn does.
TEST_F(RuntimeInventoryTest, ASaveTextNamingAnItemTwiceReadsAsAddingEachEntryInTurn) {
  struct Case {
    const char* text;
    const char* slots;
  };
  const Case cases[] = {
      {"2:1|0:1|2:3|0:1", "Coin4 Glass1 "},             // a stack grows, a single item stays one
      {"3:2|0:1|3:1", "Match1 Match1 Glass1 Match1 "},  // separate slots: one each unit
      {"0:1|99:1|0:1|2:2", "Glass1 Coin2 "},
  };
  auto labels = [](const InvItemList& list) {
    std::string text;
    for (const auto& item : list) text += item->label + std::to_string(item->count) + " ";
    return text;
  };
  LogCapture log;  // ID 99 has no definition
  for (bool reorder : {false, true}) {
    w.settings.canReorderItems = reorder;
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(c.text) + (reorder ? ", reordering" : ""));
      InvItemList added;
      // Splits the text by hand to have a result that does not depend on the reader under test.
      // The last entry has no bar, so both the cut and the step past it are held to the length of
      // what is left.
      for (std::string_view rest = c.text; !rest.empty();) {
        const std::size_t bar = std::min(rest.find('|'), rest.size());
        const std::string entry(rest.substr(0, bar));
        rest.remove_prefix(std::min(bar + 1, rest.size()));
        // stoi stops at the colon, so the whole entry gives the ID. The units go into the list
        // passed in.
        inv().Add(std::stoi(entry), std::stoi(entry.substr(entry.find(':') + 1)), added, false, false);
      }
      const std::string read = labels(InventoryText::Read(c.text, inv()));
      EXPECT_EQ(read, c.slots);
      EXPECT_EQ(read, labels(added));
    }
  }
}

TEST_F(RuntimeInventoryTest, AMalformedSaveEntryIsSkippedAndTheRestLoads) {
  LogCapture log;
  // Of the nine entries only 0:1 and 2:5 load. The others lack a number, a count or a definition,
  // or have a count below 1, and none of them stops the entries after it.
  InvItemList back = InventoryText::Read("0:1|3:x|abc|2:0|2:-4|99:2||2:5|4", inv());
  ASSERT_EQ(back.size(), 2u);
  EXPECT_EQ(back[0]->label, "Glass");
  EXPECT_EQ(back[1]->count, 5);
  EXPECT_EQ(log.Count(LogLevel::Warning), 6) << log.Joined();
  EXPECT_TRUE(log.Contains("'3:x'"));
  EXPECT_TRUE(log.Contains("Cannot add inventory with ID=99"));
}

TEST_F(RuntimeInventoryTest, TheSelectionIsSavedAndRestored) {
  w.settings.interactionMethod = PX_InteractionMethod::ChooseInteractionThenHotspot;
  inv().Add(1);
  inv().SelectItemByID(1, SelectItemMode::Give);
  MainData data;
  inv().SaveMainData(data);
  EXPECT_EQ(data.selectedInventoryID, 1);
  EXPECT_TRUE(data.isGivingItem);
  // Clears the selection, so that what is selected after the load can come only from the saved
  // data.
  inv().SetNull();
  inv().LoadMainData(data);
  EXPECT_EQ(w.Selected(), "Letter");
  EXPECT_TRUE(inv().IsGivingItem());
  inv().SetNull();
  // Saves into the same data again: having nothing selected must overwrite the earlier 1 with -1,
  // or a load would bring the old selection back.
  inv().SaveMainData(data);
  EXPECT_EQ(data.selectedInventoryID, -1);
}

// --- Other players ---

TEST_F(RuntimeInventoryTest, AnotherPlayersItemsLiveInTheirStoredText) {
  // Looks the text up again at each call and returns a copy, so a check sees it as it stands at
  // that moment.
  auto stored = [&](int id) { return *w.lists.saves->PlayerInventoryData(id, true); };
  inv().Add(2, 3, false, 5);
  inv().Add(0, 1, false, 5);
  // The stored text follows the same stacking rule: 3 and 1 coins become one entry of 4, in its
  // first place.
  inv().Add(2, 1, false, 5);
  EXPECT_EQ(stored(5), "2:4|0:1");
  EXPECT_EQ(inv().GetCount(2, 5), 4);
  // Counts units and not entries: 4 coins and 1 Glass.
  EXPECT_EQ(inv().GetNumberOfItemsCarried(5, true), 5);
  inv().RemoveFromOtherPlayer(2, 3, 5);
  EXPECT_EQ(stored(5), "2:1|0:1");
  // Without an amount the item's whole entry goes; the arguments are then the item and the player.
  inv().RemoveFromOtherPlayer(0, 5);
  EXPECT_EQ(stored(5), "2:1");
  // The list of the player in play is untouched and no event is raised, so listeners do not hear
  // of another player's changes.
  EXPECT_TRUE(inv().localItems.empty());
  EXPECT_TRUE(w.TakeJournal().empty());
}

}  // namespace
}  // namespace PX
