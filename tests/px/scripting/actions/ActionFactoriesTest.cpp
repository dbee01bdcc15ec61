// The factories of the kinds that scripts put together in code, and how those kinds bind parameters.
#include <gtest/gtest.h>

#include <vector>

#include "platform/world/World.h"
#include "px/characters/Char.h"
#include "px/characters/Marker.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/actions/ActionCharPathFind.h"
#include "px/scripting/actions/ActionInventorySet.h"
#include "px/scripting/actions/ActionSpeech.h"

namespace PX {
namespace {

// Builds one action per factory call and compares its fields with the row. Values are read after
// AssignValues with no parameters, when the runtime getters give the authored ones.
TEST(ActionFactoriesTest, InventorySetFactoriesSetTheirMethodItemsAndAmounts) {
  struct Case {
    // Owning the action makes a row move-only, so the rows sit in a plain array and the loop takes
    // them by reference.
    std::unique_ptr<ActionInventorySet> action;
    InvAction method;
    int item, replaced, amount;  // amount as bound for the run
    bool front;
    int player;
  };
  // Arguments left out show the factory's defaults: Remove(4) binds an amount of 1 and player -1.
  // In Replace(7, 4, 2), item 7 comes in for item 4, twice.
  Case cases[] = {
      {ActionInventorySet::CreateNew_Add(4, true, 3, 1), InvAction::Add, 4, 0, 3, true, 1},
      {ActionInventorySet::CreateNew_Remove(4), InvAction::Remove, 4, 0, 1, false, -1},
      {ActionInventorySet::CreateNew_Remove(4, false, 2, 0), InvAction::Remove, 4, 0, 2, false, 0},
      {ActionInventorySet::CreateNew_Replace(7, 4, 2), InvAction::Replace, 7, 4, 2, false, -1},
  };
  for (Case& c : cases) {
    ActionInventorySet& a = *c.action;
    a.AssignValues(Action::Parameters{});
    EXPECT_EQ(a.invAction, c.method);
    EXPECT_EQ(a.RuntimeInvID(), c.item);
    EXPECT_EQ(a.RuntimeInvIDReplace(), c.replaced);
    EXPECT_EQ(a.RuntimeAmount(), c.amount);
    EXPECT_EQ(a.addToFront, c.front);
    EXPECT_EQ(a.playerID, c.player);
  }
  // Removing every instance is "no amount set".
  EXPECT_FALSE(ActionInventorySet::CreateNew_Remove(4)->setAmount);
}

// The action is built with item 4 and amount 1, and both must give way to the bound parameters, 12
// and 5.
TEST(ActionFactoriesTest, InventorySetTakesItsItemAndAmountFromParameters) {
  std::vector<ActionParameter> parameters;
  parameters.emplace_back(0).parameterType = ParameterType::InventoryItem;
  // Reached through back() because a reference kept from emplace_back could dangle once the vector
  // grows.
  parameters.back().SetValue(12);
  parameters.emplace_back(1).parameterType = ParameterType::Integer;
  parameters.back().SetValue(5);
  auto action = ActionInventorySet::CreateNew_Add(4, false, 1);
  // These are parameter ids, matching the numbers given to emplace_back above.
  action->parameterID = 0;
  action->amountParameterID = 1;
  action->AssignValues(parameters);
  EXPECT_EQ(action->RuntimeInvID(), 12);
  EXPECT_EQ(action->RuntimeAmount(), 5);
}

TEST(ActionFactoriesTest, SpeechAndMoveToPointKeepTheirCharactersAndOptions) {
  Platform::World world;
  Platform::Scene* scene = world.CreateScene("Study", 0);
  Char& detective = *world.CreateObject("Detective", scene).AddComponent<Char>();
  Marker& door = *world.CreateObject("Door", scene).AddComponent<Marker>();

  auto line = ActionSpeech::CreateNew(&detective, "Hello.", 7, false);
  line->AssignValues(Action::Parameters{});
  EXPECT_EQ(line->RuntimeSpeaker(), &detective);
  EXPECT_EQ(line->RuntimeMessageText(), "Hello.");
  EXPECT_EQ(line->lineID, 7);
  EXPECT_TRUE(line->isBackground) << "a line not waited for plays in the background";
  // A null speaker is accepted and stays null. With the last arguments left out, the line is
  // waited for.
  auto narration = ActionSpeech::CreateNew(nullptr, "Night fell.");
  narration->AssignValues(Action::Parameters{});
  EXPECT_EQ(narration->RuntimeSpeaker(), nullptr);
  EXPECT_FALSE(narration->isBackground);

  // The three flags are pathFind, willWait and turnToFaceAfter, in that order.
  auto walk = ActionCharPathFind::CreateNew(&detective, &door, PathSpeed::Run, false, true, true);
  walk->AssignValues(Action::Parameters{});
  EXPECT_EQ(walk->RuntimeChar(), &detective);
  EXPECT_EQ(walk->RuntimeMarker(), &door);
  EXPECT_EQ(walk->speed, PathSpeed::Run);
  EXPECT_FALSE(walk->pathFind);
  EXPECT_TRUE(walk->willWait);
  EXPECT_TRUE(walk->turnToFaceAfter);

  // A String parameter gives the text of the line.
  std::vector<ActionParameter> parameters;
  parameters.emplace_back(3).parameterType = ParameterType::String;
  parameters.back().SetValue(std::string("Goodbye."));
  line->messageParameterID = 3;
  // Binding again replaces the text from the first call, so one action can be run with different
  // parameters.
  line->AssignValues(parameters);
  EXPECT_EQ(line->RuntimeMessageText(), "Goodbye.");
}

}  // namespace
}  // namespace PX
