/*
 * Drives scene lists and list assets through a small game world and checks what the manager does
 * with them: skipping, blocking gameplay, saving, conversations and the list run on a variable
 * change. Most tests build a list from note actions, start it with Interact and compare the shared
 * journal, where a bare name is an action that ran, "skip:" one that was skipped, and "begin:",
 * "begin-skip:" and "end:" mark the list itself. Time moves only when a test runs frames or
 * seconds, and a list that finishes or is skipped may need one more frame before its end shows.
 * The journal is often cleared after the setup, so that a comparison covers just the step under
 * test.
 */
#include "px/scripting/ActionListManager.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "ListWorld.h"
#include "platform/base/Log.h"
#include "platform/world/World.h"
#include "px/core/StateHandler.h"
#include "px/persistence/ConstantID.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/RuntimeActionList.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/actions/ActionRunActionList.h"
#include "px/scripting/actions/ActionStopActionList.h"
#include "px/speech/Conversation.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

// The looping test adds this tail to the message it expects; the warnings about saving are
// expected without it.
constexpr std::string_view kSuffix = "\n\n -> PX debug logger";

// Matches whole entries, so counting "b" leaves out "skip:b". It suits tests where the order among
// several lists does not matter.
int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Sets what follows an action and hands the action back, so the call can sit inside Steps. skipTo
// is an index in the same list and matters for ResultAction::Skip; Stop leaves it at -1.
template <class T>
std::unique_ptr<T> Ending(std::unique_ptr<T> action, ResultAction result, int skipTo = -1) {
  action->endAction = result;
  action->skipAction = skipTo;
  return action;
}

// The list holding this action does not wait for the one it starts: in the nested skip test "o2"
// is journalled straight after "i1", although i1 still has ten seconds to go.
std::unique_ptr<ActionRunActionList> RunInParallel(ActionList& list) {
  return ActionRunActionList::CreateNew(&list, 0);
}

// Opening it only adds to the count, as the override does not call the base class. The game state
// a test sees afterwards is therefore not the work of the conversation.
class RecordingConversation : public Conversation {
  PX_TYPE(RecordingConversation, Conversation)
  int opened = 0;
  void Interact() override { ++opened; }
};

// Every test gets a fresh world, so no list or journal entry carries over. The two references are
// bound from world, which must stay declared before them because members are initialised in order.
class ActionListManagerTest : public ::testing::Test {
 protected:
  ListWorld world;
  Journal& journal = world.journal;
  ActionListManager& lists = *world.lists;
};

// --- Skipping ---------------------------------------------------------------------------------------------

TEST_F(ActionListManagerTest, SkippingTakesTheBranchEachCheckTookWhenItRan) {
  bool pass = false;
  // 0: check, pass -> 1, fail -> 3; 1: a (waits), 2: stop; 3: b (waits), 4: c.
  auto check = world.Check("c", pass);
  // The first run fails the check and jumps to index 3, so b is the action waiting when the skip
  // comes. Had the skip asked the condition again, it would have gone to index 1 and journalled a
  // and stop instead of b and c.
  check->resultActionFail = ResultAction::Skip;
  check->skipActionFail = 3;
  world
      .AddList("Intro", Steps(std::move(check), world.Note("a", {10.f}),
                              Ending(world.Note("stop"), ResultAction::Stop), world.Note("b", {10.f}),
                              world.Note("c")))
      .Interact();
  pass = true;  // the condition changes before the player skips
  journal.clear();
  lists.EndCutscene();
  EXPECT_EQ(journal, (Journal{"begin-skip:Intro", "check:c", "skip:b", "skip:c"}));
  // The exact comparison above has no "end:" entry: the skip walks the actions at once, but the
  // list ends, and the state returns to Normal, with the following frame.
  world.RunFrame();
  EXPECT_EQ(journal.back(), "end:Intro");
  EXPECT_EQ(world.State(), GameState::Normal);
}

TEST_F(ActionListManagerTest, ASkipThatLoopsEndsTheListWithAWarning) {
  // Action x, at index 1, skips to itself, so the walk never reaches an end of its own. The wait
  // once and x six times make seven skipped actions, the first number above 3 * 2.
  Cutscene& list = world.AddList(
      "Loop", Steps(world.Note("wait", {10.f}), Ending(world.Note("x"), ResultAction::Skip, 1)));
  list.Interact();
  Platform::LogCapture log;
  lists.EndCutscene();
  EXPECT_EQ(Count(journal, "skip:x"), 6) << "more than three times the two actions, then it stops";
  EXPECT_TRUE(
      log.Contains(Platform::LogLevel::Warning,
                   std::string("Looping ActionList 'Loop' detected while skipping - ending prematurely to "
                               "avoid a StackOverflow exception.") +
                       std::string(kSuffix)));
  world.RunFrame();
  EXPECT_FALSE(lists.IsListRunning(&list));
}

TEST(ActionListManagerCasesTest, BackgroundAndUnskippableListsStartAgainInsteadOfSkipping) {
  struct Case {
    const char* what;
    ActionListType type;
    bool skippable;
    Journal journal;
  };
  // Skip(1) is called in each row. The background list begins normally at index 1 and runs b, the
  // unskippable one begins at its first action and runs a, and the skippable one skips from index
  // 1.
  const Case cases[] = {
      {"background", ActionListType::RunInBackground, true, {"begin:Intro", "b"}},
      {"not skippable", ActionListType::PauseGameplay, false, {"begin:Intro", "a"}},
      {"skippable", ActionListType::PauseGameplay, true, {"begin-skip:Intro", "skip:b"}},
  };
  for (const Case& c : cases) {
    ListWorld fresh;
    Cutscene& list = fresh.AddList("Intro", Steps(fresh.Note("a", {10.f}), fresh.Note("b", {10.f})));
    list.actionListType = c.type;
    list.isSkippable = c.skippable;
    list.Skip(1);
    EXPECT_EQ(fresh.journal, c.journal) << c.what;
  }
}

TEST_F(ActionListManagerTest, SkippingResetsTheListsACutsceneStartedAndRunsThemAgainSkipped) {
  Cutscene& inner = world.AddList("Inner", Steps(world.Note("i1", {10.f}), world.Note("i2")));
  Cutscene& outer = world.AddList(
      "Outer", Steps(world.Note("o1"), RunInParallel(inner), world.Note("o2", {10.f}), world.Note("o3")));
  outer.Interact();
  EXPECT_EQ(journal, (Journal{"begin:Outer", "o1", "begin:Inner", "i1", "o2"}));
  EXPECT_TRUE(lists.IsInSkippableCutscene());
  journal.clear();
  lists.EndCutscene();
  // The outer list is walked again from its first action, including o1, which had already run. The
  // inner list appears once, between o1 and o2, because the action that starts it is skipped in
  // its turn and begins it in skipping mode.
  EXPECT_EQ(journal, (Journal{"begin-skip:Outer", "skip:o1", "begin-skip:Inner", "skip:i1", "skip:i2",
                              "skip:o2", "skip:o3"}));
  world.RunFrame();
  EXPECT_FALSE(lists.IsListRunning(&inner));
  EXPECT_FALSE(lists.IsListRunning(&outer));
  EXPECT_EQ(world.State(), GameState::Normal);
}

TEST_F(ActionListManagerTest, ListsEndingWhileASkipWalksTheRegistersAreLookedUpAgain) {
  Cutscene& background = world.AddList("Background", Steps(world.Note("bg", {10.f})));
  background.actionListType = ActionListType::RunInBackground;
  auto kill = ActionStopActionList::CreateNew(&background);
  Cutscene& second = world.AddList("Second", Steps(world.Note("s", {10.f})));
  Cutscene& outer = world.AddList("Outer", Steps(world.Note("o", {10.f}), std::move(kill)));
  // The starting order matters: the background list comes before the outer one in the register and
  // the second list after it. When the outer list's skip removes the background entry, later
  // entries move down, and a walk relying on its old position could miss the second list.
  background.Interact();
  outer.Interact();
  second.Interact();
  ASSERT_EQ(lists.activeLists.size(), 3u);
  journal.clear();
  lists.EndCutscene();  // the outer list's skip ends the background list, whose entry goes from the register
  EXPECT_FALSE(lists.IsListRunning(&background));
  EXPECT_EQ(Count(journal, "skip:s"), 1) << "the queued list after it is still skipped";
  EXPECT_EQ(Count(journal, "skip:o"), 1);
}

TEST_F(ActionListManagerTest, ACutsceneBeginningBacksUpTheVariablesAndStaysSkippable) {
  GVar& variable = world.runtime->globalVars.emplace_back();
  variable.id = 0;
  variable.type = VariableType::Integer;
  variable.val = 3;
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a", {10.f})));
  list.Interact();
  EXPECT_EQ(world.runtime->globalVars[0].backupVal, 3);
  // Makes the live value differ from the backup, so the last check would find 5 if skipping took a
  // new backup.
  world.runtime->globalVars[0].val = 5;
  EXPECT_TRUE(lists.HasSkipQueue()) << "the list that began the cutscene is its skip queue";
  EXPECT_TRUE(lists.IsInSkippableCutscene());
  lists.EndCutscene();
  EXPECT_EQ(Count(journal, "skip:a"), 1);
  EXPECT_EQ(world.runtime->globalVars[0].backupVal, 3)
      << "the backup keeps the value the cutscene began with";
}

// --- Game state ------------------------------------------------------------------------------------------

TEST_F(ActionListManagerTest, ABlockingListMakesACutsceneWhileABackgroundListRunsBesideGameplay) {
  Cutscene& background = world.AddList("Background", Steps(world.Note("bg", {10.f})));
  background.actionListType = ActionListType::RunInBackground;
  Cutscene& blocking = world.AddList("Blocking", Steps(world.Note("x", {1.f})));
  background.Interact();
  EXPECT_EQ(world.State(), GameState::Normal);
  EXPECT_FALSE(lists.IsGameplayBlocked());
  blocking.Interact();
  EXPECT_EQ(world.State(), GameState::Cutscene);
  EXPECT_TRUE(lists.IsGameplayBlocked());
  // One second finishes x but not the background note of ten, so the state goes back to Normal
  // while a list is still running.
  world.RunSeconds(1.0);
  EXPECT_EQ(world.State(), GameState::Normal);
  EXPECT_TRUE(lists.IsListRunning(&background));
}

TEST_F(ActionListManagerTest, AnAssetStartedFromAPauseMenuLeavesTheGamePaused) {
  world.menus->pauseMenuOn = true;
  world.handler->SetGameState(GameState::Paused);
  ActionListAsset& fromMenu = world.AddAsset("MenuButton", Steps(world.Note("a", {10.f})));
  // With this off, starting the asset must not take the game out of Paused, even though a list now
  // runs.
  fromMenu.unfreezePauseMenus = false;
  ASSERT_NE(AdvGame::RunActionListAsset(&fromMenu), nullptr);
  EXPECT_EQ(world.State(), GameState::Paused);
}

TEST_F(ActionListManagerTest, StartingAListAgainKeepsOneEntry) {
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a", {10.f})));
  list.Interact();
  // The first run is still waiting in a, so its entry is in the register and has to be reused.
  list.Interact();
  EXPECT_EQ(std::count_if(lists.activeLists.begin(), lists.activeLists.end(),
                          [&](const ActiveList& entry) { return entry.IsFor(&list); }),
            1);
}

// --- Saving -----------------------------------------------------------------------------------------------

TEST_F(ActionListManagerTest, SavingIsRefusedWhileAListBlocksUnlessTheListItselfSaves) {
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a", {10.f})));
  list.Interact();
  Platform::LogCapture log;
  // Passing true asks for the reason to be logged. The first argument is the action that wants to
  // save, null when there is none; its own list does not count as blocking.
  EXPECT_TRUE(lists.IsGameplayBlocked(nullptr, true));
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                           "Cannot save at this time - the ActionList 'Intro' is blocking gameplay."));
  EXPECT_FALSE(lists.IsGameplayBlocked(list.actions[0].get(), true)) << "the saving action's own list";

  // Each blocker is ended before the next is tried, and the log cleared, so that a warning can
  // only come from the blocker being tested.
  list.Kill();
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("b", {10.f})));
  RuntimeActionList* instance = AdvGame::RunActionListAsset(&asset);
  ASSERT_NE(instance, nullptr);
  log.Clear();
  EXPECT_TRUE(lists.IsGameplayBlocked(nullptr, true));
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                           "Cannot save at this time - the ActionListAsset 'Chapter' is blocking gameplay."));

  world.assets->EndAssetList(instance);
  // No list is left running here, so the scripted cutscene is the one remaining reason to refuse.
  world.handler->StartCutscene();
  log.Clear();
  EXPECT_TRUE(lists.IsGameplayBlocked(nullptr, true));
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                           "Cannot save at this time - currently in a scripted cutscene."));
}

TEST(ActionListManagerCasesTest, AnAutosaveAfterAListWaitsUntilGameplayIsNoLongerBlocked) {
  struct Case {
    bool insideLongerCutscene;
    int savesWhenItEnds;
  };
  for (const Case& c : {Case{false, 1}, Case{true, 0}}) {
    ListWorld fresh;
    Cutscene& inner = fresh.AddList("Inner", Steps(fresh.Note("i", {0.5f})));
    inner.autosaveAfter = true;
    Cutscene& outer = fresh.AddList("Outer", Steps(RunInParallel(inner), fresh.Note("o", {1.f})));
    (c.insideLongerCutscene ? outer : inner).Interact();
    // Half a second ends the inner list. Alone, it saves at once; inside the outer list, whose
    // note lasts a second, the save is held in saveAfterCutscene until that list has ended too.
    fresh.RunSeconds(0.5);
    EXPECT_EQ(fresh.saves->autosaves, c.savesWhenItEnds);
    if (!c.insideLongerCutscene) continue;
    EXPECT_TRUE(fresh.lists->saveAfterCutscene);
    fresh.RunSeconds(0.5);
    EXPECT_EQ(fresh.saves->autosaves, 0) << "the outer list ends at the end of this frame";
    fresh.RunFrame();
    EXPECT_EQ(fresh.saves->autosaves, 1) << "on the next frame update";
  }
}

TEST_F(ActionListManagerTest, APausedListIsSavedAndReadBackWithItsResumeData) {
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a", {0.1f}), world.Note("b", {10.f})));
  // The ID is the first field of the saved text, and by it LoadData finds the list again.
  list.GetObject().AddComponent<ConstantID>()->constantID = 42;
  list.useParameters = true;
  ActionParameter& parameter = list.parameters.emplace_back(0);
  parameter.parameterType = ParameterType::String;
  // The colon also separates the fields of the saved text, so the value is written as "a*COLON*b".
  // The entry read back still holds that escaped form.
  parameter.stringValue = "a:b";
  list.Interact();
  list.Pause();
  // Outlasts the 0.1 seconds of a. The paused list does not go on to b, and its resume index stays
  // 0.
  world.RunSeconds(0.2);
  ActiveList* entry = nullptr;
  for (ActiveList& e : lists.activeLists)
    if (e.IsFor(&list)) entry = &e;
  ASSERT_NE(entry, nullptr);
  entry->parameterData = list.GetParameterData();
  const std::string text = lists.GetSaveData();
  EXPECT_EQ(text, "42:0:0:0:0:0:a*COLON*b") << "the skip queue was cleared as the cutscene ended";

  // Empties the register so that the entry found next can only come from the text. The entry
  // pointer above is not valid after this.
  lists.activeLists.clear();
  lists.LoadData(text);
  ASSERT_EQ(lists.activeLists.size(), 1u);
  const ActiveList& read = lists.activeLists[0];
  EXPECT_TRUE(read.IsFor(&list));
  EXPECT_EQ(read.resumeIndices, (std::vector<int>{0}));
  EXPECT_FALSE(read.inSkipQueue);
  EXPECT_FALSE(read.IsRunning());
  EXPECT_EQ(read.parameterData, "a*COLON*b");
}

// --- Conversations and the on-variable-change list ------------------------------------------------------

TEST_F(ActionListManagerTest, AListWithAConversationOpensItWhenItEnds) {
  Object& holder = world.engine.GetWorld().CreateObject("Talk");
  auto* conversation = holder.AddComponent<RecordingConversation>();
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a")));
  list.conversation = conversation;
  list.Interact();
  world.RunFrame();
  EXPECT_EQ(conversation->opened, 1);
  EXPECT_EQ(world.State(), GameState::Cutscene) << "the conversation takes over";
}

TEST_F(ActionListManagerTest, AListStoppedAtAConversationGoesOnFromThereWhenAnOptionIsChosen) {
  Cutscene& list = world.AddList("Talk", Steps(world.Note("ask", {10.f}), world.Note("after")));
  list.Interact();
  // Stops the list but keeps its place, which OverrideConversation uses to start it again at
  // "ask". OnEndConversation drops that place and the registration, after which there is nothing
  // to override.
  lists.SetConversationPoint(list.actions[0].get());
  EXPECT_FALSE(lists.IsListRunning(&list));
  journal.clear();
  EXPECT_TRUE(lists.OverrideConversation(0));
  EXPECT_EQ(journal, (Journal{"begin:Talk", "ask"}));
  lists.SetConversationPoint(list.actions[0].get());
  lists.OnEndConversation();
  EXPECT_FALSE(lists.IsListRegistered(&list));
  EXPECT_FALSE(lists.OverrideConversation(0));
}

TEST_F(ActionListManagerTest, AChangedVariableRunsTheScenesListOnceGameplayAllowsIt) {
  Cutscene& onChange = world.AddList("OnChange", Steps(world.Note("changed")));
  Cutscene& blocking = world.AddList("Blocking", Steps(world.Note("x", {0.5f})));
  KickStarter::sceneSettings()->cutsceneOnVarChange = &onChange;
  blocking.Interact();
  // The change is remembered rather than lost: the list runs after the blocking one has ended, and
  // then once only, as the last three frames show.
  lists.VariableChanged();
  world.RunFrames(3);
  EXPECT_EQ(Count(journal, "changed"), 0) << "not during a cutscene";
  world.RunSeconds(0.5);
  world.RunFrame();
  EXPECT_EQ(Count(journal, "changed"), 1);
  world.RunFrames(3);
  EXPECT_EQ(Count(journal, "changed"), 1);
}

TEST_F(ActionListManagerTest, KillingAllListsStopsSceneListsAndAssetInstances) {
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a", {0.5f}), world.Note("b")));
  ActionListAsset& asset = world.AddAsset("Chapter", Steps(world.Note("c", {0.5f}), world.Note("d")));
  list.Interact();
  AdvGame::RunActionListAsset(&asset);
  ActionListManager::KillAll();
  // Longer than both half-second waits, so b or d would be in the journal if either list had
  // survived.
  world.RunSeconds(1.0);
  EXPECT_EQ(Count(journal, "b") + Count(journal, "d"), 0);
  EXPECT_FALSE(lists.IsListRunning(&list));
  EXPECT_FALSE(world.assets->IsListRunning(&asset));
  EXPECT_TRUE(world.ObjectsNamed("Chapter").empty()) << "the instance is destroyed";
}

}  // namespace
}  // namespace PX
