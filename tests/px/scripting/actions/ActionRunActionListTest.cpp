/*
 * Covers an action that starts another list: where it starts, whether its own list goes on or
 * waits, how parameter values are handed over and what skipping does. The lists of a test write to
 * one journal, so the order of its entries shows how the runs interleave. Notes with a duration
 * keep a list running while something else happens to it.
 */
#include "px/scripting/actions/ActionRunActionList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/RuntimeActionList.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Test::Journal;
using Test::ListWorld;
using Test::Steps;

int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Gives each test a new world. The journal reference must stay below the world, because members
// are initialised in the order they are declared and it binds to a part of the world.
class ActionRunActionListTest : public ::testing::Test {
 protected:
  ListWorld world;
  Journal& journal = world.journal;
};

TEST_F(ActionRunActionListTest, RunningItsOwnListDoesNothing) {
  Cutscene& list = world.AddList("Intro");
  // The action needs the list's address, so the list is made empty first and gets its actions
  // afterwards. A restart would show as a second "begin:Intro" or a second "a".
  list.actions = Steps(world.Note("a"), ActionRunActionList::CreateNew(&list, 0), world.Note("b"));
  list.Interact();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "a", "b"}));
}

TEST_F(ActionRunActionListTest, TheOlderFormRunsTheOtherListAndEndsItsOwn) {
  Cutscene& other = world.AddList("Other", Steps(world.Note("o")));
  auto run = ActionRunActionList::CreateNew(&other, 0);
  // With this off the starting list ends at the action, so "after" is missing from the journal.
  run->runInParallel = false;
  world.AddList("Intro", Steps(std::move(run), world.Note("after"))).Interact();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "begin:Other", "o"}));
}

TEST_F(ActionRunActionListTest, StartsFromTheChosenActionAndWaitsForTheListWhenAsked) {
  Cutscene& other = world.AddList("Other", Steps(world.Note("o1"), world.Note("o2", {0.5f})));
  // Index 1 makes the other list start at o2, which is why o1 never shows up.
  auto run = ActionRunActionList::CreateNew(&other, 1);
  run->willWait = true;
  world.AddList("Intro", Steps(std::move(run), world.Note("after"))).Interact();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "begin:Other", "o2"}));
  world.RunSeconds(0.5);
  EXPECT_EQ(Count(journal, "after"), 0) << "the other list ends at the end of this frame";
  world.RunFrames(2);
  EXPECT_EQ(Count(journal, "after"), 1);
}

TEST_F(ActionRunActionListTest, RunningASingleInstanceAssetThatRunsEndsItFirst) {
  // The ten-second note keeps the first instance running when Intro starts the asset again, so
  // "begin:Chapter" appears twice without any time having passed.
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("c", {10.f})));
  AdvGame::RunActionListAsset(&asset);
  world.AddList("Intro", Steps(ActionRunActionList::CreateNew(&asset, 0))).Interact();
  EXPECT_EQ(journal, (Journal{"begin:Chapter", "c", "begin:Intro", "begin:Chapter", "c"}));
  world.RunFrame();
  ASSERT_EQ(world.ObjectsNamed("Chapter").size(), 1u);
  EXPECT_EQ(world.ObjectsNamed("Chapter")[0]->Name(), "Chapter") << "the first instance ended before it";
}

TEST_F(ActionRunActionListTest, SendsItsParameterValuesByPosition) {
  Cutscene& other = world.AddList("Other", Steps(world.Note("o", {10.f})));
  other.useParameters = true;
  for (int id : {0, 1}) {
    ActionParameter& parameter = other.parameters.emplace_back(id);
    parameter.parameterType = ParameterType::Integer;
    // Set to 0 so that an untouched parameter can be told from one that received the 5.
    parameter.intValue = 0;
  }
  auto run = ActionRunActionList::CreateNew(&other, 0);
  run->setParameters = true;
  // One value is sent to a list with two parameters: it lands in the first, and the second has no
  // counterpart.
  ActionParameter& sent = run->localParameters.emplace_back(0);
  sent.parameterType = ParameterType::Integer;
  sent.intValue = 5;
  world.AddList("Intro", Steps(std::move(run))).Interact();
  EXPECT_EQ(other.GetParameter(0)->intValue, 5);
  EXPECT_EQ(other.GetParameter(1)->intValue, 0) << "beyond the values sent, parameters keep theirs";
}

// Values still go by position while running, but each entry names the parameter it was written for; a
// target bound to a parameter is known only then, so an entry that lands on another parameter, or has
// another type, is reported there (naming list and action) and the parameter keeps its value.
TEST(ActionRunActionListSendingTest, AnEntryThatDoesNotFitItsPlaceInABoundTargetIsReportedAndNotSent) {
  // An entry with a label is matched by the label and its ID does not count: label "Coins" with ID
  // 7 fits, while label "Gems" with ID 0 does not. With an empty label the ID decides.
  struct Entry {
    int id;
    std::string label;
    ParameterType type;
  };
  struct Case {
    const char* name;
    Entry entry;
    const char* error;  // empty: the value is sent
  };
  // The single entry sent stands at place 0, so in every row it is measured against 'Coins', the
  // target's first parameter, of type Integer.
  const Case cases[] = {
      {"by its ID", {0, "", ParameterType::Integer}, ""},
      {"by its label", {7, "Coins", ParameterType::Integer}, ""},
      {"by the ID of another place",
       {1, "", ParameterType::Integer},
       "the value sent for parameter ID 1 would go to parameter 'Coins' (ID 0) in its place"},
      {"by a label of no parameter",
       {0, "Gems", ParameterType::Integer},
       "the value sent for parameter 'Gems' would go to parameter 'Coins' (ID 0) in its place"},
      {"with another type",
       {0, "", ParameterType::String},
       "the value sent for parameter ID 0 is of type String, but the parameter is of type Integer"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ListWorld local;
    Cutscene& other = local.AddList("Other", Steps(local.Note("o")));
    other.useParameters = true;
    for (const char* label : {"Coins", "Gems"}) {
      // The size before the insertion serves as the ID, giving Coins 0 and Gems 1, the same as
      // their places.
      ActionParameter& parameter = other.parameters.emplace_back(static_cast<int>(other.parameters.size()));
      parameter.label = label;
      parameter.parameterType = ParameterType::Integer;
      parameter.intValue = 0;
    }
    // The cast picks the overload for lists; a bare nullptr would fit the one for assets just as
    // well.
    auto run = ActionRunActionList::CreateNew(static_cast<ActionList*>(nullptr), 0);
    run->target.actionListParameterID = 0;  // the list is named only when running
    run->setParameters = true;
    ActionParameter& sent = run->localParameters.emplace_back();
    sent.ID = c.entry.id;
    sent.label = c.entry.label;
    sent.parameterType = c.entry.type;
    sent.intValue = 5;
    Cutscene& intro = local.AddList("Intro", Steps(std::move(run)));
    intro.useParameters = true;
    ActionParameter& naming = intro.parameters.emplace_back(0);
    // Intro's parameter 0 holds the object that carries the other list, and the run action finds
    // its target through it.
    naming.SetValue(&other.GetObject());
    LogCapture log;
    intro.Interact();
    // Checks both sides of a sent value: the 5 has arrived and no refusal was logged.
    if (*c.error == '\0') {
      EXPECT_EQ(other.GetParameter(0)->intValue, 5);
      EXPECT_FALSE(log.Contains(LogLevel::Error, "Cannot send")) << log.Joined();
    } else {
      EXPECT_EQ(other.GetParameter(0)->intValue, 0) << "the parameter keeps its value";
      EXPECT_TRUE(log.Contains(LogLevel::Error, c.error)) << log.Joined();
    }
    EXPECT_EQ(Count(local.journal, "o"), 1) << "the target runs all the same";
  }
}

TEST_F(ActionRunActionListTest, ASkippedRunFastForwardsTheListItStarts) {
  Cutscene& other = world.AddList("Other", Steps(world.Note("o", {10.f})));
  Cutscene& list =
      world.AddList("Intro", Steps(ActionRunActionList::CreateNew(&other, 0), world.Note("i", {10.f})));
  // No frame is run, yet both ten-second notes are done with. The order shows that the started
  // list is fast-forwarded to its end before Intro goes on to its own note.
  list.Skip();
  EXPECT_EQ(journal, (Journal{"begin-skip:Intro", "begin-skip:Other", "skip:o", "skip:i"}));
}

}  // namespace
}  // namespace PX
