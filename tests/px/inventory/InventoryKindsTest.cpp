// The inventory and container kinds, each run in a list: what changes, and which ending the checks take.

#include <gtest/gtest.h>

#include "InventoryWorld.h"
#include "platform/base/Log.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/interaction/PlayerInput.h"
#include "px/inventory/Container.h"
#include "px/persistence/ConstantID.h"
#include "px/scripting/GVar.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/actions/ActionContainerCheck.h"
#include "px/scripting/actions/ActionContainerOpen.h"
#include "px/scripting/actions/ActionContainerSet.h"
#include "px/scripting/actions/ActionHighlight.h"
#include "px/scripting/actions/ActionInvProperty.h"
#include "px/scripting/actions/ActionInventoryCheck.h"
#include "px/scripting/actions/ActionInventoryCheckSelected.h"
#include "px/scripting/actions/ActionInventoryCrafting.h"
#include "px/scripting/actions/ActionInventorySelect.h"
#include "px/scripting/actions/ActionInventorySet.h"

namespace PX {
namespace {

using PX::Test::Steps;
using Strings = std::vector<std::string>;

// Puts single actions into short lists and runs them for one frame. Glass and Letter are single
// items, while Coin stacks, so its count shows in Slots.
class InventoryKindsTest : public ::testing::Test {
 protected:
  InventoryKindsTest() {
    w.Define(0, "Glass");
    w.Define(1, "Letter");
    w.DefineStack(2, "Coin");
  }
  RuntimeInventory& inv() { return *w.inventory; }
  // Runs the action, then notes "passed" or "failed" by a check's two endings (a plain kind goes on to
  // "passed").
  std::string RunCheck(std::unique_ptr<ActionCheck> check) {
    check->resultActionTrue = ResultAction::Skip;
    check->skipActionTrue = 1;
    check->resultActionFail = ResultAction::Skip;
    check->skipActionFail = 2;
    // Older entries have to go first, or a "passed" from an earlier check could be taken for this
    // one's.
    w.lists.journal.clear();
    w.lists.AddList("Check", Steps(std::move(check), w.lists.Note("passed"), w.lists.Note("failed")))
        .Interact();
    w.lists.RunFrames(1);
    // Only the first match counts: a list that lands on "passed" can go on to the "failed" note
    // behind it.
    for (const std::string& entry : w.lists.journal)
      if (entry == "passed" || entry == "failed") return entry;
    return "neither";
  }
  // The "after" note must turn up exactly once, which shows that the action ended and let its list
  // go on within the one frame. The journal is emptied at the end so the next Run counts from
  // zero.
  void Run(std::unique_ptr<Action> action) {
    w.lists.AddList("Script", Steps(std::move(action), w.lists.Note("after"))).Interact();
    w.lists.RunFrames(1);
    EXPECT_EQ(std::count(w.lists.journal.begin(), w.lists.journal.end(), "after"), 1);
    w.lists.journal.clear();
  }
  // The container actions look up their target by this constant ID, not by the object's name.
  Container& MakeContainer(int constantID) {
    Object& object = w.lists.engine.GetWorld().CreateObject("Drawer");
    object.AddComponent<ConstantID>()->constantID = constantID;
    return *object.AddComponent<Container>();
  }
  PX::Test::InventoryWorld w;
};

TEST_F(InventoryKindsTest, AddOrRemoveAddsRemovesAndReplaces) {
  // The second argument puts the item at the front. Coin is added first, yet Glass ends up before
  // it.
  Run(ActionInventorySet::CreateNew_Add(2, false, 4));
  Run(ActionInventorySet::CreateNew_Add(0, true));
  EXPECT_EQ(w.Slots(), "Glass Coin*4");
  inv().SelectItemByID(2);
  Run(ActionInventorySet::CreateNew_Remove(2, false, 3));
  EXPECT_EQ(w.Slots(), "Glass Coin*1");
  EXPECT_EQ(w.Selected(), "none");  // the item in hand is deselected first
  // Letter takes the slot that Glass had, so the order is kept.
  Run(ActionInventorySet::CreateNew_Replace(1, 0));
  EXPECT_EQ(w.Slots(), "Letter Coin*1");
  auto last = ActionInventorySet::CreateNew_Remove(0);
  // With removeLast the item ID is not what decides. Glass is no longer carried, and the last
  // slot, the Coin, goes instead.
  last->removeLast = true;
  Run(std::move(last));
  EXPECT_EQ(w.Slots(), "Letter");
  Run(ActionInventorySet::CreateNew_Remove(1));
  EXPECT_EQ(w.Slots(), "");
}

TEST_F(InventoryKindsTest, AddOrRemoveUsesThePlayerIDOnlyWithSeparateInventories) {
  // The last argument is the player ID. Here it has no effect and the three Coins go to the
  // current player.
  Run(ActionInventorySet::CreateNew_Add(2, false, 3, 4));
  EXPECT_EQ(inv().GetCount(2), 3);  // players cannot be switched: the current player's
  // Player input keeps the run's own copy of the settings from scene start.
  KickStarter::settingsManagerForRun()->playerSwitching = PlayerSwitching::Allow;
  Run(ActionInventorySet::CreateNew_Add(2, false, 2, 4));
  // Another player's items are kept as text in the save data, as item ID and count. Adding 2 gives
  // "2:2" and removing 1 leaves "2:1", while the current player still has 3.
  EXPECT_EQ(*w.lists.saves->PlayerInventoryData(4, false), "2:2");
  Run(ActionInventorySet::CreateNew_Remove(2, false, 1, 4));
  EXPECT_EQ(*w.lists.saves->PlayerInventoryData(4, false), "2:1");
  EXPECT_EQ(inv().GetCount(2), 3);
}

TEST_F(InventoryKindsTest, CheckTestsCarryingAndCounts) {
  inv().Add(2, 3);
  // Without doCount only carrying matters, so three Coins pass even with EqualTo 0. With it the
  // count is compared: 3 is not more than 3, and an item that is not carried counts as 0.
  struct Case {
    int item;
    bool doCount;
    IntCondition condition;
    int value;
    const char* ending;
  } cases[] = {
      {2, false, IntCondition::EqualTo, 0, "passed"}, {0, false, IntCondition::EqualTo, 0, "failed"},
      {2, true, IntCondition::EqualTo, 3, "passed"},  {2, true, IntCondition::MoreThan, 3, "failed"},
      {2, true, IntCondition::LessThan, 4, "passed"}, {0, true, IntCondition::EqualTo, 0, "passed"},
  };
  for (const Case& c : cases) {
    auto check = std::make_unique<ActionInventoryCheck>();
    check->item.invID = c.item;
    check->doCount = c.doCount;
    check->intCondition = c.condition;
    check->intValue = c.value;
    EXPECT_EQ(RunCheck(std::move(check)), c.ending) << c.item << " " << c.value;
  }
}

TEST_F(InventoryKindsTest, CheckSelectedTestsTheItemInHandAndItsMode) {
  inv().Add(0);
  inv().Add(1);
  // With anyItem set the ID plays no part, and the mode is compared only when checkMode is on.
  auto make = [](bool any, int id, bool checkMode, SelectItemMode mode) {
    auto check = std::make_unique<ActionInventoryCheckSelected>();
    check->anyItem = any;
    check->item.invID = id;
    check->checkMode = checkMode;
    check->selectItemMode = mode;
    return check;
  };
  EXPECT_EQ(RunCheck(make(true, 0, false, SelectItemMode::Use)), "failed");
  inv().SelectItemByID(1);
  EXPECT_EQ(RunCheck(make(true, 0, false, SelectItemMode::Use)), "passed");
  EXPECT_EQ(RunCheck(make(false, 0, false, SelectItemMode::Use)), "failed");
  // Selecting by ID alone leaves the item in Use mode, so asking for Give fails below.
  EXPECT_EQ(RunCheck(make(false, 1, true, SelectItemMode::Use)), "passed");
  EXPECT_EQ(RunCheck(make(false, 1, true, SelectItemMode::Give)), "failed");
}

TEST_F(InventoryKindsTest, SelectSelectsKeepsAndDeselects) {
  inv().Add(0);
  auto select = [](int id, bool deselect, bool add) {
    auto action = std::make_unique<ActionInventorySelect>();
    action->item.invID = id;
    action->deselect = deselect;
    action->addIfNotCarried = add;
    return action;
  };
  Run(select(0, false, false));
  Run(select(0, false, false));  // stays in hand
  EXPECT_EQ(w.Selected(), "Glass");
  Run(select(0, true, false));
  EXPECT_EQ(w.Selected(), "none");
  Platform::LogCapture log;
  Run(select(1, false, false));
  // Selecting an item that is not carried only logs a message. The list still goes on, as Run
  // demands.
  EXPECT_TRUE(log.Contains("Want to select inventory item Letter but player is not carrying it."));
  // With addIfNotCarried the missing Letter is first put into the inventory and then selected.
  Run(select(1, false, true));
  EXPECT_EQ(w.Selected(), "Letter");
}

TEST_F(InventoryKindsTest, PropertyToVariableCopiesTheValueTimesTheCount) {
  InvVar price;
  price.id = 3;
  price.type = VariableType::Integer;
  price.val = 5;
  // The property is put on the definition before any Coin is added, so the carried Coin has it
  // too.
  w.manager.items[2].vars.push_back(price);
  GVar& total = PX::Test::AddVariable(w.lists.runtime->globalVars, 0, VariableType::Integer);
  (void)total;
  auto make = [](bool multiply) {
    auto action = std::make_unique<ActionInvProperty>();
    action->item.invID = 2;
    action->propertyID = 3;
    action->multiplyByCount = multiply;
    action->target.variableID = 0;
    return action;
  };
  Run(make(true));
  EXPECT_EQ(w.lists.runtime->globalVars[0].val, 5);  // not carried: the definition's value
  inv().Add(2, 4);
  // Four Coins at 5 each give 20. Without multiplying, the count is left out and the value is 5
  // again.
  Run(make(true));
  EXPECT_EQ(w.lists.runtime->globalVars[0].val, 20);
  Run(make(false));
  EXPECT_EQ(w.lists.runtime->globalVars[0].val, 5);
}

TEST_F(InventoryKindsTest, CraftingMakesTheFirstMatchingRecipeOrGivesIngredientsBack) {
  Recipe recipe;
  recipe.id = 0;
  recipe.resultID = 1;
  // Needs one Glass in slot 1 and two Coins in slot 2. The recipe counts slots from 1, while the
  // transfers below count them from 0.
  recipe.ingredients = {Ingredient{0, 1, 1}, Ingredient{2, 2, 2}};
  recipe.useSpecificSlots = true;
  w.manager.recipes.push_back(recipe);
  inv().Add(0);
  inv().Add(2, 3);
  // A transfer takes the whole stack, so all three Coins leave the inventory although the recipe
  // needs only two.
  inv().TransferLocalToCrafting(inv().GetItem(0), 0);
  inv().TransferLocalToCrafting(inv().GetItem(2), 1);
  EXPECT_EQ(w.Slots(), "");
  auto clear = std::make_unique<ActionInventoryCrafting>();
  clear->craftingMethod = ActionCraftingMethod::ClearRecipe;
  Run(std::move(clear));
  EXPECT_EQ(w.Slots(), "Glass Coin*3");
  // Clearing gave the ingredients back, so they have to be laid out again before crafting.
  inv().TransferLocalToCrafting(inv().GetItem(0), 0);
  inv().TransferLocalToCrafting(inv().GetItem(2), 1);
  // A new crafting action makes the recipe unless told otherwise. It uses up one Glass and two of
  // the three Coins.
  Run(std::make_unique<ActionInventoryCrafting>());
  EXPECT_EQ(w.Slots(), "Letter");
  EXPECT_EQ(inv().craftingItems.size(), 1u);  // the coin left over
  // The Coin left in the grid goes back to the inventory rather than being lost.
  inv().RemoveRecipes();
  EXPECT_EQ(w.Slots(), "Letter Coin*1");
}

TEST_F(InventoryKindsTest, ContainerKindsCheckOpenAddAndRemove) {
  Container& drawer = MakeContainer(77);
  // An amount of 0 leaves setAmount off. With withPlayer the items move between container and
  // player; without it they come from nowhere and the inventory is not touched.
  auto set = [](ContainerAction what, int id, int amount, bool withPlayer) {
    auto action = std::make_unique<ActionContainerSet>();
    action->containerAction = what;
    action->constantID = 77;
    action->item.invID = id;
    action->setAmount = amount > 0;
    action->amount = amount;
    action->withPlayer = withPlayer;
    return action;
  };
  Run(set(ContainerAction::Add, 2, 3, false));
  Run(set(ContainerAction::Add, 1, 0, false));
  EXPECT_EQ(drawer.GetCount(2), 3);
  auto check = std::make_unique<ActionContainerCheck>();
  check->constantID = 77;
  check->item.invID = 2;
  check->doCount = true;
  check->intValue = 3;
  EXPECT_EQ(RunCheck(std::move(check)), "passed");

  // Two of the three Coins go over to the player, so the total over both places stays 3.
  Run(set(ContainerAction::Remove, 2, 2, true));
  EXPECT_EQ(drawer.GetCount(2), 1);
  EXPECT_EQ(inv().GetCount(2), 2);
  inv().Add(0);
  Run(set(ContainerAction::Add, 0, 0, true));
  Run(set(ContainerAction::Add, 0, 0, true));  // no longer carried: nothing moves
  EXPECT_EQ(drawer.GetCount(0), 1);
  EXPECT_FALSE(inv().IsCarryingItem(0));
  // The drawer's Coin joins the two already carried, making 3, and Letter and Glass follow in the
  // order of its slots.
  Run(set(ContainerAction::RemoveAll, 0, 0, true));
  EXPECT_TRUE(drawer.items.empty());
  EXPECT_EQ(w.Slots(), "Coin*3 Letter Glass");

  auto open = std::make_unique<ActionContainerOpen>();
  open->constantID = 77;
  Run(std::move(open));
  EXPECT_EQ(KickStarter::playerInput()->activeContainer.Get(), &drawer);

  Platform::LogCapture log;
  // An ID that no container has is logged, and the list still runs on to its next action.
  auto missing = std::make_unique<ActionContainerOpen>();
  missing->constantID = 5;
  Run(std::move(missing));
  EXPECT_TRUE(log.Contains("Cannot find the container with constant ID 5."));
}

TEST_F(InventoryKindsTest, HighlightTurnsAnItemsHighlightOnAndOff) {
  inv().Add(0);
  auto make = [](HighlightType type, bool instant) {
    return ActionHighlight::CreateNew_Item(0, type, instant);
  };
  // The instant form sets the pulse to its full value at once. The second call is not instant and
  // is checked by its state, not by a pulse value.
  Run(make(HighlightType::Enable, true));
  EXPECT_TRUE(inv().highlightItem.Is(inv().GetItem(0)));
  EXPECT_FLOAT_EQ(inv().pulse, 1.f);
  Run(make(HighlightType::PulseContinually, false));
  EXPECT_EQ(inv().highlightState, HighlightState::Pulse);
  Run(make(HighlightType::Disable, true));
  EXPECT_FLOAT_EQ(inv().pulse, 0.f);
  EXPECT_EQ(inv().highlightState, HighlightState::None);
}

}  // namespace
}  // namespace PX
