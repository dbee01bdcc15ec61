/*
 * Runs action list assets through AdvGame and checks the temporary scene object made for a run:
 * its name, its actions, its parameters and when it goes. A list steps at once, inside the call
 * that runs it, up to its first wait, so many checks need no frame; RunSeconds and RunFrame carry
 * it on from there. The results are read from the journal that the Note actions write to, from the
 * asset manager's register of running instances and from the objects in the world.
 */
#include "px/scripting/RuntimeActionList.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ListWorld.h"
#include "platform/base/Log.h"
#include "platform/world/World.h"
#include "px/events/EventManager.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/actions/ActionParamSet.h"
#include "px/scripting/actions/ActionStopActionList.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

std::vector<std::string> NamesOf(const std::vector<Object*>& objects) {
  std::vector<std::string> names;
  for (const Object* object : objects) names.push_back(object->Name());
  return names;
}

ActionParameter IntegerParameter(int id, int value) {
  ActionParameter parameter(id);
  parameter.parameterType = ParameterType::Integer;
  parameter.intValue = value;
  return parameter;
}

class RuntimeActionListTest : public ::testing::Test {
 protected:
  ListWorld world;
  // An alias for the journal inside world, so it has to stay declared after world: members are
  // initialized in the order of their declarations.
  Journal& journal = world.journal;
};

TEST_F(RuntimeActionListTest, AnAssetRunsAsATemporaryListThatGoesWhenItEnds) {
  // "a" waits 0.1 s after its entry, which keeps the list running for the checks below. "b" has no
  // wait, so the list ends right after it.
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("a", {0.1f}), world.Note("b")));
  RuntimeActionList* list = AdvGame::RunActionListAsset(&asset);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetObject().Name(), "Chapter");
  EXPECT_EQ(list->assetSource, &asset);
  EXPECT_TRUE(world.assets->IsListRunning(&asset));
  EXPECT_TRUE(world.lists->IsListRunning(list))
      << "asked of the scene manager, answered from the asset register";
  EXPECT_EQ(list->GetActions()[0].get(), asset.actions[0].get())
      << "a single instance runs the asset's actions";
  world.RunSeconds(0.1);
  EXPECT_EQ(journal, (Journal{"begin:Chapter", "a", "b", "end:Chapter"}));
  EXPECT_TRUE(world.ObjectsNamed("Chapter").empty());
  EXPECT_FALSE(world.assets->IsListRunning(&asset));
}

TEST_F(RuntimeActionListTest, RunningASingleInstanceAssetAgainStopsAndDestroysTheFirstInstance) {
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("a", {0.5f}), world.Note("b")));
  RuntimeActionList* first = AdvGame::RunActionListAsset(&asset);
  RuntimeActionList* second = AdvGame::RunActionListAsset(&asset);
  ASSERT_NE(first, nullptr);
  ASSERT_NE(second, nullptr);
  // The name is chosen while the first instance still counts as running, which gives the number 1.
  // Only then is the first one ended, and the journal shows that end before the second one begins.
  EXPECT_EQ(second->GetObject().Name(), "Chapter 1") << "named by the instances running before it";
  EXPECT_EQ(journal, (Journal{"begin:Chapter", "a", "end:Chapter", "begin:Chapter 1", "a"}));
  EXPECT_EQ(world.assets->CountRunningInstances(&asset), 1);
  world.RunSeconds(0.5);
  // The first instance was stopped during its 0.5 s wait. A second "b" would mean that it had gone
  // on stepping.
  EXPECT_EQ(Count(journal, "b"), 1) << "only the second instance steps the shared actions";
  // ObjectsNamed also returns numbered names, as "Ambient 1" in the next test shows, so this
  // covers the second instance too.
  EXPECT_TRUE(world.ObjectsNamed("Chapter").empty());
}

TEST_F(RuntimeActionListTest, AMultiInstanceAssetGivesEachInstanceItsOwnCopies) {
  ActionListAsset& asset = world.AddAsset("Ambient", Steps(world.Note("a", {0.5f}), world.Note("b")));
  asset.canRunMultipleInstances = true;
  RuntimeActionList* first = AdvGame::RunActionListAsset(&asset);
  RuntimeActionList* second = AdvGame::RunActionListAsset(&asset);
  EXPECT_EQ(NamesOf(world.ObjectsNamed("Ambient")), (std::vector<std::string>{"Ambient", "Ambient 1"}));
  // These are copies, unlike the actions of the single-instance asset above, so one instance can
  // wait and step without disturbing the other.
  EXPECT_NE(first->GetActions()[0].get(), asset.actions[0].get());
  EXPECT_NE(first->GetActions()[0].get(), second->GetActions()[0].get());
  EXPECT_EQ(world.assets->CountRunningInstances(&asset), 2);
  world.RunSeconds(0.5);
  EXPECT_EQ(Count(journal, "b"), 2);
}

TEST_F(RuntimeActionListTest, EndingAMultiInstanceAssetEndsOneInstanceOrAllOfThem) {
  ActionListAsset& asset = world.AddAsset("Ambient", Steps(world.Note("a", {10.f})));
  asset.canRunMultipleInstances = true;
  asset.actionListType = ActionListType::RunInBackground;
  // No time passes in this test, so the 10 s wait keeps all three instances alive until they are
  // ended.
  for (int i = 0; i < 3; ++i) AdvGame::RunActionListAsset(&asset);
  // The last argument chooses between ending one instance and ending all of them. The result is
  // the number ended: 1 of the 3 here, then the remaining 2.
  EXPECT_EQ(world.assets->EndAssetList(&asset, nullptr, false), 1);
  EXPECT_EQ(world.assets->CountRunningInstances(&asset), 2);
  EXPECT_EQ(world.assets->EndAssetList(&asset, nullptr, true), 2);
  EXPECT_EQ(world.assets->CountRunningInstances(&asset), 0);
}

TEST_F(RuntimeActionListTest, KillAllInstancesSaysHowManyItEnded) {
  ActionListAsset& asset = world.AddAsset("Ambient", Steps(world.Note("a", {10.f})));
  asset.canRunMultipleInstances = true;
  asset.actionListType = ActionListType::RunInBackground;
  AdvGame::RunActionListAsset(&asset);
  AdvGame::RunActionListAsset(&asset);
  Platform::LogCapture log;
  asset.KillAllInstances();
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Info, "Ended 2 instances of the ActionList Asset 'Ambient'"));
}

TEST_F(RuntimeActionListTest, AnInstanceKillingItselfIsDestroyedAtTheEndOfTheFrame) {
  ActionListAsset& asset = world.AddAsset("Chapter");
  // The stop action refers to the asset that will hold it, so the asset is added empty first and
  // gets its steps afterwards.
  auto kill = ActionStopActionList::CreateNew(&asset);
  asset.actions = Steps(world.Note("a"), std::move(kill), world.Note("b"));
  RuntimeActionList* list = AdvGame::RunActionListAsset(&asset);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(journal, (Journal{"begin:Chapter", "a"})) << "no later action of it runs";
  EXPECT_TRUE(list->GetObject().IsPendingDestroy()) << "its routine was still running: the object goes later";
  world.RunFrame();
  EXPECT_TRUE(world.ObjectsNamed("Chapter").empty());
  EXPECT_EQ(Count(journal, "b"), 0);
}

TEST_F(RuntimeActionListTest, RevertingParametersMakesEveryRunStartFromTheDefaults) {
  for (bool revert : {false, true}) {
    // Both rounds run in the same world, so each one gets an asset with its own name.
    ActionListAsset& asset = world.AddAsset(revert ? "Reverting" : "Keeping", Steps(world.Note("a", {10.f})));
    asset.useParameters = true;
    asset.parameters.push_back(IntegerParameter(0, 1));
    asset.revertToDefaultParametersAfterRunning = revert;
    // Without this the second run would end the first, whose parameter is still read below.
    asset.canRunMultipleInstances = true;
    RuntimeActionList* first = AdvGame::RunActionListAssetSettingParameter(&asset, 0, 7);
    RuntimeActionList* second = AdvGame::RunActionListAsset(&asset);
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(first->GetParameter(0)->intValue, 7);
    // The 7 goes into the asset's working parameters, not into the defaults. With reverting off
    // they still hold 7 when the second run takes its own; with it on they are back at 1, even
    // though the first instance is still running.
    EXPECT_EQ(second->GetParameter(0)->intValue, revert ? 1 : 7) << (revert ? "reverting" : "keeping");
    EXPECT_EQ(asset.parameters[0].intValue, 1) << "the designed default never changes";
  }
}

TEST_F(RuntimeActionListTest, EachInstanceWorksOnItsOwnParameters) {
  ActionListAsset& asset = world.AddAsset("Chapter");
  asset.useParameters = true;
  asset.parameters.push_back(IntegerParameter(0, 1));
  // ID 0 is the integer parameter that starts at 1. The action writes 9 over it as soon as the
  // list starts, so the checks need no frame.
  auto set = std::make_unique<ActionParamSet>();
  set->parameterID = 0;
  set->intValue = 9;
  asset.actions = Steps(std::move(set), world.Note("a", {10.f}));
  RuntimeActionList* list = AdvGame::RunActionListAsset(&asset);
  ASSERT_NE(list, nullptr);
  EXPECT_EQ(list->GetParameter(0)->intValue, 9);
  EXPECT_EQ(asset.GetParameter(0)->intValue, 1) << "the asset's working parameter is untouched";
}

TEST_F(RuntimeActionListTest, SettingAParameterOfTheWrongKindIsRefusedAndTheAssetRunsUnchanged) {
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("a", {10.f})));
  asset.useParameters = true;
  ActionParameter& text = asset.parameters.emplace_back(0);
  text.label = "Name";
  text.parameterType = ParameterType::String;
  Platform::LogCapture log;
  // The refusal stops only the change of the parameter. The list itself still starts, hence a
  // result that is not null.
  EXPECT_NE(AdvGame::RunActionListAssetSettingParameter(&asset, 0, 3), nullptr);
  EXPECT_TRUE(
      log.Contains(Platform::LogLevel::Warning,
                   "Cannot update Chapter's parameter 'Name' because it's value is not integer-based."));
  // Both warnings begin with the same words, so the first one has to go or it would satisfy the
  // second check.
  log.Clear();
  EXPECT_NE(AdvGame::RunActionListAssetWithObject(&asset, nullptr), nullptr);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Cannot update Chapter's parameter 'Name'"));
}

TEST_F(RuntimeActionListTest, NothingRunsWithoutAnAssetManagerOrActions) {
  ActionListAsset& empty = world.AddAsset("Empty");
  EXPECT_EQ(AdvGame::RunActionListAsset(&empty), nullptr);
  EXPECT_EQ(AdvGame::RunActionListAsset(nullptr), nullptr);
  // This asset has an action, unlike the empty one above, so the null result below can only come
  // from the missing manager.
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("a")));
  world.engine.GetWorld().DestroyNow(world.assets->GetObject());
  Platform::LogCapture log;
  EXPECT_EQ(AdvGame::RunActionListAsset(&asset), nullptr);
  EXPECT_TRUE(
      log.Contains(Platform::LogLevel::Warning,
                   "Cannot run an ActionList asset file without the presence of the Action List Asset "
                   "Manager component - is this an PX scene?"));
}

TEST_F(RuntimeActionListTest, APausedAssetResumesInAFreshInstance) {
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("a", {0.1f}), world.Note("b")));
  AdvGame::RunActionListAsset(&asset);
  EXPECT_EQ(world.assets->Pause(&asset).size(), 1u);
  // Twice the wait of "a": "b" would be in the journal by now if the list were still running.
  world.RunSeconds(0.2);
  EXPECT_EQ(Count(journal, "b"), 0);
  // The paused instance is gone from the world, so the place it had reached must be kept apart
  // from it for Resume to go on from there.
  EXPECT_TRUE(world.ObjectsNamed("Chapter").empty());
  world.assets->Resume(&asset, false);
  // "b" comes at once: the resumed list neither repeats "a" nor waits again.
  EXPECT_EQ(Count(journal, "b"), 1);
  Platform::LogCapture log;
  world.RunFrame();
  // The first Resume used up the stored place, so this one finds none and starts the list over.
  world.assets->Resume(&asset, false);
  EXPECT_TRUE(
      log.Contains(Platform::LogLevel::Warning, "No resume data found for 'Chapter' - running from start."));
  // One "a" from the first run and one from the restart; the first Resume added none.
  EXPECT_EQ(Count(journal, "a"), 2);
}

TEST_F(RuntimeActionListTest, AnInstanceThatSurvivesSceneChangesHoldsStillWhileTheSceneChanges) {
  ActionListAsset& asset = world.AddAsset("Journey", Steps(world.Note("a", {0.1f}), world.Note("b")));
  asset.canSurviveSceneChanges = true;
  asset.isSkippable = false;
  RuntimeActionList* list = AdvGame::RunActionListAsset(&asset);
  ASSERT_NE(list, nullptr);
  EXPECT_TRUE(list->GetObject().GetScene().IsPersistentSet());
  // No scene is really loaded here. This call and Call_OnAfterChangeScene below mark the start and
  // the end of the change.
  world.hub->Call_OnBeforeChangeScene();
  Platform::LogCapture log;
  // Three times the wait of "a", so only the scene change can be holding "b" back.
  world.RunSeconds(0.3);
  EXPECT_EQ(Count(journal, "b"), 0) << "held while the scene changes";
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                           "Cannot run Action while changing scene, will resume once loading is complete."));
  world.hub->Call_OnAfterChangeScene(LoadingGame::No);
  world.RunFrames(2);
  EXPECT_EQ(Count(journal, "b"), 1);
}

}  // namespace
}  // namespace PX
