#include "px/scripting/actions/ActionRunActionList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../ListWorld.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/RuntimeActionList.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

class ActionRunActionListTest : public ::testing::Test {
 protected:
  ListWorld world;
  Journal& journal = world.journal;
};

TEST_F(ActionRunActionListTest, RunningItsOwnListDoesNothing) {
  Cutscene& list = world.AddList("Intro");
  list.actions = Steps(world.Note("a"), ActionRunActionList::CreateNew(&list, 0), world.Note("b"));
  list.Interact();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "a", "b"}));
}

TEST_F(ActionRunActionListTest, TheOlderFormRunsTheOtherListAndEndsItsOwn) {
  Cutscene& other = world.AddList("Other", Steps(world.Note("o")));
  auto run = ActionRunActionList::CreateNew(&other, 0);
  run->runInParallel = false;
  world.AddList("Intro", Steps(std::move(run), world.Note("after"))).Interact();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "begin:Other", "o"}));
}

TEST_F(ActionRunActionListTest, StartsFromTheChosenActionAndWaitsForTheListWhenAsked) {
  Cutscene& other = world.AddList("Other", Steps(world.Note("o1"), world.Note("o2", {0.5f})));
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
    parameter.intValue = 0;
  }
  auto run = ActionRunActionList::CreateNew(&other, 0);
  run->setParameters = true;
  ActionParameter& sent = run->localParameters.emplace_back(0);
  sent.parameterType = ParameterType::Integer;
  sent.intValue = 5;
  world.AddList("Intro", Steps(std::move(run))).Interact();
  EXPECT_EQ(other.GetParameter(0)->intValue, 5);
  EXPECT_EQ(other.GetParameter(1)->intValue, 0) << "beyond the values sent, parameters keep theirs";
}

TEST_F(ActionRunActionListTest, ASkippedRunFastForwardsTheListItStarts) {
  Cutscene& other = world.AddList("Other", Steps(world.Note("o", {10.f})));
  Cutscene& list =
      world.AddList("Intro", Steps(ActionRunActionList::CreateNew(&other, 0), world.Note("i", {10.f})));
  list.Skip();
  EXPECT_EQ(journal, (Journal{"begin-skip:Intro", "begin-skip:Other", "skip:o", "skip:i"}));
}

}  // namespace
}  // namespace PX
