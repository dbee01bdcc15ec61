/*
 * Drives action lists through a small headless game and checks what ran, in what order and in
 * which frame. A test builds a list from noting actions, starts it, steps frames of 1/60 s and
 * compares the shared journal with the expected entries. Starting a list runs its instant actions
 * within the call itself, so many checks come before the first frame and others only after it.
 * Long or looping scripts are started on a thread with a small stack, where recursion would crash
 * rather than pass unnoticed.
 */
#include "px/scripting/ActionList.h"

#include <gtest/gtest.h>

#include <pthread.h>

#include <algorithm>
#include <functional>
#include <set>

#include "ListWorld.h"
#include "platform/base/Log.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/actions/ActionParallel.h"
#include "px/scripting/actions/ActionPause.h"
#include "px/scripting/actions/ActionStopActionList.h"

namespace PX {
namespace {

using PX::Test::ListWorld;
using Test::Journal;
using Test::Steps;

// Notes "draw" in every drawing pass, so a journal shows what happened after drawing.
class DrawMark : public Component {
  PX_TYPE(DrawMark, Component)
  Journal* journal = nullptr;
  void Draw() override { journal->push_back("draw"); }
};

int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

// Runs `job` on a thread with a quarter of a megabyte of stack: far too little for a call per action or
// per branch, plenty for a loop.
void RunOnSmallStack(std::function<void()> job) {
  pthread_attr_t attributes;
  pthread_attr_init(&attributes);
  pthread_attr_setstacksize(&attributes, 256 * 1024);
  pthread_t thread;
  // A lambda without captures converts to the plain function pointer pthreads expects, so the job
  // travels through the void pointer. Its address stays valid because the join below keeps this
  // call, and with it `job`, alive until the thread is done.
  auto body = [](void* f) -> void* {
    (*static_cast<std::function<void()>*>(f))();
    return nullptr;
  };
  // A failed creation returns here, before the join, which would otherwise use a thread handle
  // that was never set. The assertion leaves only this helper; the calling test goes on.
  ASSERT_EQ(pthread_create(&thread, &attributes, body, &job), 0);
  pthread_join(thread, nullptr);
  pthread_attr_destroy(&attributes);
}

// Keeps the concrete type T, so the result can go straight into Steps or have its own fields set
// afterwards. `skipTo` is an index into the list's actions and matters with ResultAction::Skip.
template <class T>
std::unique_ptr<T> Ending(std::unique_ptr<T> action, ResultAction result, int skipTo = -1) {
  action->endAction = result;
  action->skipAction = skipTo;
  return action;
}

class ActionListTest : public ::testing::Test {
 protected:
  ListWorld world;
  // Refers into `world`, so it must stay declared after it: members are initialized in the order
  // of declaration.
  Journal& journal = world.journal;
};

// --- Running and waiting --------------------------------------------------------------------------------

TEST_F(ActionListTest, InstantActionsRunWithinTheStartAndTheListEndsAtTheEndOfTheFrame) {
  Cutscene& list =
      world.AddList("Intro", Steps(world.Note("a"), ActionPause::CreateNew(0.f), world.Note("b")));
  list.Interact();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "a", "b"})) << "a wait of 0 finishes in the same frame";
  // Both notes have run, yet the list counts as running until the end of a frame, which is also
  // when "end:Intro" is noted.
  EXPECT_TRUE(world.lists->IsListRunning(&list));
  world.RunFrame();
  EXPECT_EQ(journal.back(), "end:Intro");
  EXPECT_FALSE(world.lists->IsListRunning(&list));
}

TEST_F(ActionListTest, ANegativeWaitResumesAtTheEndOfItsFrameAfterDrawing) {
  Object& marker = world.engine.GetWorld().CreateObject("Marker");
  marker.AddComponent<DrawMark>()->journal = &journal;
  Cutscene& list =
      world.AddList("Intro", Steps(world.Note("before"), ActionPause::CreateNew(-1.f), world.Note("after")));
  list.Interact();
  // Drops "begin:Intro" and "before", leaving just what the next frame adds.
  journal.clear();
  world.RunFrame();
  EXPECT_EQ(journal, (Journal{"draw", "after"})) << "one frame, resumed after its drawing";
}

TEST_F(ActionListTest, APositiveWaitResumesOnTheFirstFrameAtOrPastItsTime) {
  Cutscene& list = world.AddList("Intro", Steps(ActionPause::CreateNew(0.5f), world.Note("after")));
  list.Interact();
  // 29 frames are about 0.483 s, just short of the 0.5 s wait.
  world.RunFrames(29);
  EXPECT_EQ(Count(journal, "after"), 0);
  world.RunFrame();  // 30 frames of 1/60 s
  EXPECT_EQ(Count(journal, "after"), 1);
}

// These cases use TEST rather than the fixture because each one needs a new ListWorld and only one
// may exist at a time; the fixture's own world would still be alive.
TEST(ActionListCasesTest, DisabledActionsArePassedOver) {
  struct Case {
    std::vector<bool> enabled;
    Journal ran;
  };
  const Case cases[] = {
      {{false, true, true}, {"b", "c"}},
      {{true, false, true}, {"a", "c"}},
      {{false, false, false}, {}},
  };
  for (const Case& c : cases) {
    ListWorld fresh;
    Cutscene& list = fresh.AddList("Intro", Steps(fresh.Note("a"), fresh.Note("b"), fresh.Note("c")));
    for (std::size_t i = 0; i < c.enabled.size(); ++i) list.actions[i]->isEnabled = c.enabled[i];
    list.Interact();
    fresh.RunFrame();
    Journal expected{"begin:Intro"};
    expected.insert(expected.end(), c.ran.begin(), c.ran.end());
    expected.push_back("end:Intro");
    EXPECT_EQ(fresh.journal, expected);
  }
}

TEST_F(ActionListTest, StartsOutsideTheListEndItWithoutRunningAnything) {
  // With two actions the valid starts are 0 and 1, so 2 is the first index past the end and -1 the
  // last one before the beginning.
  for (int start : {-1, -7, 2, 99}) {
    journal.clear();
    Cutscene& list = world.AddList("Intro" + std::to_string(start), Steps(world.Note("a"), world.Note("b")));
    list.Interact(start, true);
    // The end is noted within the call and without a "begin:" entry before it, unlike a run that
    // ends normally.
    EXPECT_EQ(journal, (Journal{"end:" + list.Name()})) << "start " << start;
    EXPECT_FALSE(world.lists->IsListRunning(&list));
  }
}

TEST_F(ActionListTest, ASkipTargetOutsideTheListEndsIt) {
  Cutscene& list =
      world.AddList("Intro", Steps(Ending(world.Note("a"), ResultAction::Skip, 7), world.Note("b")));
  list.Interact();
  world.RunFrame();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "a", "end:Intro"}));
}

TEST_F(ActionListTest, TriggerTimeDelaysOnlyRunsFromTheFirstAction) {
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a"), world.Note("b"), world.Note("c")));
  list.triggerTime = 0.5f;
  // Index 2 is not the first action, so "c" runs within this call despite the trigger time of 0.5
  // s.
  list.RunFromIndex(2);
  EXPECT_EQ(journal, (Journal{"begin:Intro", "c"}));
  // Lets the first run finish, so that the start below is not made on a list still running.
  world.RunFrame();
  journal.clear();
  list.Interact();
  world.RunFrames(29);
  EXPECT_TRUE(journal.empty());
  // Frame 30 reaches 0.5 s: the list begins, runs its three instant actions and ends, all in this
  // one frame.
  world.RunFrame();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "a", "b", "c", "end:Intro"}));
}

TEST_F(ActionListTest, StartingAgainDuringTriggerTimeReplacesThePendingStart) {
  Cutscene& list = world.AddList("Intro", Steps(world.Note("a")));
  list.triggerTime = 0.5f;
  list.Interact();
  world.RunFrames(15);
  list.Interact();
  // 30 frames have passed since the first start, which would have been due now. The second start
  // came at frame 15, so it is due at frame 45.
  world.RunFrames(15);
  EXPECT_EQ(Count(journal, "a"), 0) << "the first start was called off";
  world.RunFrames(15);
  EXPECT_EQ(Count(journal, "a"), 1);
  // A pending start left over from the first call would show up as a second "begin:Intro" in these
  // extra frames.
  world.RunFrames(60);
  EXPECT_EQ(Count(journal, "begin:Intro"), 1);
}

// --- Checks and endings -------------------------------------------------------------------------------

TEST_F(ActionListTest, ACheckThatLoopsOnItselfTestsAgainAfterAFiftiethOfASecond) {
  bool ready = false;
  auto check = world.Check("ready", ready);
  check->resultActionFail = ResultAction::Skip;
  // Index 0 is the check itself, so failing leads straight back to it.
  check->skipActionFail = 0;
  Cutscene& list = world.AddList("Intro", Steps(std::move(check), world.Note("done")));
  list.Interact();
  EXPECT_EQ(Count(journal, "check:ready"), 1) << "not again within the same frame";
  // Two frames are about 0.033 s, too short for the next test; the third brings the total to 0.05
  // s.
  world.RunFrames(2);
  EXPECT_EQ(Count(journal, "check:ready"), 1);
  world.RunFrame();  // 3 frames: 0.05 s
  EXPECT_EQ(Count(journal, "check:ready"), 2);
  ready = true;
  // The next test falls on the third frame again. It passes, and "done" follows in that same
  // frame.
  world.RunFrames(3);
  EXPECT_EQ(Count(journal, "check:ready"), 3);
  EXPECT_EQ(Count(journal, "done"), 1);
}

TEST(ActionListCasesTest, RunningItselfAgainRestartsFromTheFirstActionAfterItsTriggerTime) {
  for (float triggerTime : {0.f, 0.5f}) {
    ListWorld fresh;
    auto last = fresh.Note("b");
    last->endAction = ResultAction::RunCutscene;
    Cutscene& list = fresh.AddList("Loop", Steps(fresh.Note("a", {0.1f}), std::move(last)));
    // The list can link to itself only once it exists. `last` has been moved from by then, so the
    // action is reached through the list.
    list.actions[1]->linkedCutscene = &list;
    list.triggerTime = triggerTime;
    // With a trigger time the run starts at index 1, which skips the delay: "b" runs at once and
    // its ending asks for the restart, the only part that has to wait.
    list.RunFromIndex(triggerTime > 0.f ? 1 : 0);
    // Without a trigger time "a" runs at 0, 0.1 and 0.2 s, hence three times; the fourth would
    // come at 0.3 s.
    fresh.RunSeconds(0.25);
    if (triggerTime == 0.f) {
      EXPECT_EQ(Count(fresh.journal, "a"), 3) << "a (0.1 s), b, a (0.1 s), b, a ...";
      EXPECT_EQ(Count(fresh.journal, "begin:Loop"), 1) << "it goes on without a new start";
    } else {
      EXPECT_EQ(Count(fresh.journal, "a"), 0) << "ended, then waiting its trigger time";
      EXPECT_EQ(Count(fresh.journal, "end:Loop"), 1);
      // Brings the total to about 0.55 s, past the trigger time of 0.5 s but not far enough for a
      // second round.
      fresh.RunSeconds(0.3);
      EXPECT_EQ(Count(fresh.journal, "a"), 1);
    }
  }
}

TEST_F(ActionListTest, AKillOfItsOwnListEndsItAtOnce) {
  // Created empty because the kill action needs the list's address; the actions are filled in
  // afterwards.
  Cutscene& list = world.AddList("Intro");
  auto kill = ActionStopActionList::CreateNew(&list);
  list.actions = Steps(world.Note("a"), std::move(kill), world.Note("b"));
  list.Interact();
  EXPECT_EQ(journal, (Journal{"begin:Intro", "a"}));
  EXPECT_FALSE(world.lists->IsListRunning(&list));
  world.RunFrames(3);
  EXPECT_EQ(Count(journal, "b"), 0);
}

TEST_F(ActionListTest, AnEndlessChainOfInstantActionsGoesOnNextFrameWithAWarning) {
  // The only action skips to index 0, itself, and never waits, so nothing but the per-frame limit
  // can stop it.
  Cutscene& list = world.AddList("Spin", Steps(Ending(world.Note("x"), ResultAction::Skip, 0)));
  Platform::LogCapture log;
  list.Interact();
  EXPECT_EQ(Count(journal, "x"), ActionList::kMaxInstantStepsPerFrame);
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "ActionList 'Spin' has run more than 1000 Actions"));
  world.RunFrame();
  EXPECT_EQ(Count(journal, "x"), 2 * ActionList::kMaxInstantStepsPerFrame);
  list.Kill();
  world.RunFrame();
  // The count stays at two allowances, so the continuation that was waiting for the next frame
  // died with the list.
  EXPECT_EQ(Count(journal, "x"), 2 * ActionList::kMaxInstantStepsPerFrame);
}

// Each list linked from another's ending used to start inside that ending, with a fresh allowance of
// instant steps: a loop of two lists overflowed the stack within the first frame.
TEST(ActionListCasesTest, ALoopOfLinkedListsIsAnEndlessScriptThatYieldsEachFrame) {
  for (bool assets : {false, true}) {
    SCOPED_TRACE(assets ? "assets" : "lists in the scene");
    ListWorld fresh;
    auto linking = [&](const std::string& label) {
      auto note = fresh.Note(label);
      note->endAction = ResultAction::RunCutscene;
      return note;
    };
    std::function<void()> start;
    if (assets) {
      ActionListAsset& a = fresh.AddAsset("A", Steps(linking("a")));
      ActionListAsset& b = fresh.AddAsset("B", Steps(linking("b")));
      // The two link to each other, so both must exist before either link can be set.
      a.actions[0]->linkedAsset = AssetRef<ActionListAsset>(&b);
      b.actions[0]->linkedAsset = AssetRef<ActionListAsset>(&a);
      start = [&] { AdvGame::RunActionListAsset(&a); };
    } else {
      Cutscene& a = fresh.AddList("A", Steps(linking("a")));
      Cutscene& b = fresh.AddList("B", Steps(linking("b")));
      a.actions[0]->linkedCutscene = &b;
      b.actions[0]->linkedCutscene = &a;
      start = [&] { a.Interact(); };
    }
    Platform::LogCapture log;
    // Were each list started from inside the ending of the one before, this stack would overflow
    // long before the limit on instant steps.
    RunOnSmallStack(start);
    const int first = Count(fresh.journal, "a") + Count(fresh.journal, "b");
    EXPECT_GT(first, 10);
    EXPECT_LE(first, ActionList::kMaxInstantStepsPerFrame + 1) << "one allowance for the whole chain";
    EXPECT_EQ(std::vector<std::string>(fresh.journal.begin(), fresh.journal.begin() + 4),
              (Journal{"begin:A", "a", "begin:B", "b"}));
    EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "has run more than 1000 Actions"));
    RunOnSmallStack([&] { fresh.RunFrames(2); });
    EXPECT_GT(Count(fresh.journal, "a") + Count(fresh.journal, "b"), first + 10) << "it goes on each frame";
  }
}

// --- Parallel branches, pausing and resuming -----------------------------------------------------------

// 0: parallel to 1 and 3; 1: a (1 s), 2: a2, stop; 3: b (2 s), 4: b2, stop.
Cutscene& TwoBranches(ListWorld& world) {
  // The Stop on "a2" keeps the first branch from running on into index 3, which belongs to the
  // second one.
  return world.AddList("Branches",
                       Steps(ActionParallel::CreateNew({ActionEnd::SkipTo(1), ActionEnd::SkipTo(3)}),
                             world.Note("a", {1.f}), Ending(world.Note("a2"), ResultAction::Stop),
                             world.Note("b", {2.f}), Ending(world.Note("b2"), ResultAction::Stop)));
}

TEST_F(ActionListTest, ParallelBranchesRunSideBySide) {
  Cutscene& list = TwoBranches(world);
  list.Interact();
  EXPECT_EQ(journal, (Journal{"begin:Branches", "a", "b"}));
  world.RunSeconds(1.0);
  EXPECT_EQ(journal.back(), "a2");
  world.RunSeconds(1.0);
  EXPECT_EQ(journal, (Journal{"begin:Branches", "a", "b", "a2", "b2", "end:Branches"}))
      << "the list ends at the end of the frame its last branch stops in";
}

// Each branch that reached its wait used to start the next from inside its own start, one level of
// stack per branch: 20,000 branches overflowed it.
TEST_F(ActionListTest, TwentyThousandBranchesStartInOrderInConstantStack) {
  constexpr int kBranches = 20000;
  std::vector<ActionEnd> endings;
  Action::Actions actions;
  // Holds index 0 for the parallel action, which can be created only when the endings are
  // complete. The branches therefore start at index 1: for i = 2 the ending skips to 3, where "b2"
  // sits.
  actions.push_back(nullptr);
  for (int i = 0; i < kBranches; ++i) {
    endings.push_back(ActionEnd::SkipTo(1 + i));
    actions.push_back(Ending(world.Note("b" + std::to_string(i), {1.f}), ResultAction::Stop));
  }
  actions[0] = ActionParallel::CreateNew(endings);
  Cutscene& list = world.AddList("Many", std::move(actions));
  Platform::LogCapture log;  // the per-frame guard warns as the branches start
  RunOnSmallStack([&] { list.Interact(); });
  // Guards the two reads by index that follow.
  ASSERT_GE(journal.size(), 3u);
  EXPECT_EQ(journal[1], "b0");
  EXPECT_EQ(journal[2], "b1") << "branches start in the order of the endings";
  RunOnSmallStack([&] { world.RunSeconds(2.0); });
  EXPECT_EQ(journal.size(), kBranches + 2u) << "begin, every branch once, end";
  // The size alone would miss a branch that ran twice in place of another; a set drops duplicates,
  // so 20,000 distinct labels prove that each ran.
  EXPECT_EQ(std::set<std::string>(journal.begin() + 1, journal.end() - 1).size(), std::size_t{kBranches});
  EXPECT_EQ(journal.back(), "end:Many");
}

TEST(ActionListCasesTest, APausedListResumesAtEveryActionThatWasRunning) {
  struct Case {
    bool rerun;
    Journal afterResume;
  };
  for (const Case& c : {Case{false, {"a2", "b2"}}, Case{true, {"a", "b"}}}) {
    ListWorld fresh;
    Cutscene& list = TwoBranches(fresh);
    list.Interact();
    list.Pause();
    // Longer than the slower branch's 2 s, so both second notes would be in the journal had the
    // waits gone on.
    fresh.RunSeconds(2.1);
    EXPECT_EQ(Count(fresh.journal, "a2") + Count(fresh.journal, "b2"), 0) << "both stopped where they were";
    EXPECT_EQ(fresh.journal.back(), "end:Branches");
    // These are the indices of "a" and "b", the two actions that were waiting when the list was
    // paused.
    EXPECT_EQ(list.resumeIndices, (std::vector<int>{1, 3}));
    EXPECT_TRUE(fresh.lists->IsListRegistered(&list)) << "its resume data is kept";

    fresh.journal.clear();
    fresh.lists->Resume(&list, c.rerun);
    // Going on starts after the paused actions, at 2 and 4; a rerun starts 1 and 3 again. Neither
    // notes a new "begin:Branches".
    EXPECT_EQ(fresh.journal, c.afterResume) << (c.rerun ? "rerun" : "go on");
    EXPECT_TRUE(fresh.lists->IsListRunning(&list));
  }
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

TEST(ActionListParametersTest, AListWithAnAssetSourceSharesTheAssetsParametersOrCopiesTheDefaults) {
  for (bool sync : {true, false}) {
    PX::Test::ListWorld world;
    ActionListAsset& asset = world.AddAsset("Shared", PX::Test::Steps(world.Note("a")));
    asset.useParameters = true;
    ActionParameter& defaults = asset.parameters.emplace_back(0);
    defaults.label = "Clue";
    defaults.parameterType = ParameterType::Integer;
    defaults.intValue = 1;
    Cutscene& list = world.AddList("User");
    list.source = ActionListSource::AssetFile;
    list.assetFile = AssetRef<ActionListAsset>(&asset, "actionlists/Shared");
    list.syncParamValues = sync;
    ASSERT_NE(list.GetParameter("Clue"), nullptr);
    // Writes through the list, then the asset is read: 5 there means one shared parameter, 1 means
    // that the list changed a copy and left the default alone.
    list.GetParameter(0)->SetValue(5);
    EXPECT_EQ(asset.GetParameter(0)->intValue, sync ? 5 : 1) << (sync ? "shared" : "own copies");
    EXPECT_EQ(list.GetParameterData(), "5");
    // Compares addresses, so equal but copied actions would fail. This holds with and without
    // sharing of parameter values.
    EXPECT_EQ(list.GetActions()[0].get(), asset.actions[0].get()) << "it runs the asset's actions";
  }
}

TEST(ActionListParametersTest, AListWithoutParametersHasNone) {
  PX::Test::ListWorld world;
  Cutscene& list = world.AddList("Plain");
  // An entry in the vector is not enough: the list still reports no parameters, a null lookup and
  // empty data.
  list.parameters.emplace_back(0);
  EXPECT_EQ(list.NumParameters(), 0);
  EXPECT_EQ(list.GetParameter(0), nullptr);
  EXPECT_EQ(list.GetParameterData(), "");
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

class Counting : public Action {
  PX_ACTION(Counting, Action)
  int* count = nullptr;
  // Only skipping is counted, so an action that was run normally would leave the total short.
  void Skip() override { ++*count; }
};

TEST(ActionListStackTest, ASkipOfFiftyThousandActionsRunsInConstantStack) {
  constexpr int kActions = 50000;
  PX::Test::ListWorld world;
  int count = 0;
  Action::Actions actions;
  // Holds the list at index 0 for 10 s, so that all the counting actions are still ahead when the
  // cutscene is ended.
  actions.push_back(ActionPause::CreateNew(10.f));
  for (int i = 0; i < kActions; ++i) {
    auto action = std::make_unique<Counting>();
    action->count = &count;
    actions.push_back(std::move(action));
  }
  world.AddList("Long", std::move(actions)).Interact();
  RunOnSmallStack([&] { world.lists->EndCutscene(); });
  // An exact match also rules out an action being skipped twice.
  EXPECT_EQ(count, kActions) << "the whole cutscene ran within the one call";
}

}  // namespace
}  // namespace PX
