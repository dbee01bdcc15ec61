/*
 * Checks that a join in an action list goes on once per pass, and not before its last branch has
 * arrived. ThreeBranches builds one list with three timed branches, a join and an optional loop
 * back. The tests start or skip that list, let simulated time run and count entries in the world's
 * journal, so the notes' texts have to match what the tests count.
 */
#include "px/scripting/actions/ActionWaitMultiple.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../ListWorld.h"
#include "px/scripting/actions/ActionParallel.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

// Compares whole entries, so counting "joined" does not pick up "skip:joined".
int Count(const Journal& journal, const std::string& entry) {
  return static_cast<int>(std::count(journal.begin(), journal.end(), entry));
}

template <class T>
std::unique_ptr<T> Ending(std::unique_ptr<T> action, ResultAction result, int skipTo = -1) {
  action->endAction = result;
  action->skipAction = skipTo;
  return action;
}

// 0: three branches, to 1, 2 and 3; 1: a (0.1 s) -> 4; 2: b (0.2 s) -> 4; 3: c (0.3 s), on to 4;
// 4: wait for preceding; 5: joined; 6: again? -> 0, else stop.
Cutscene& ThreeBranches(ListWorld& world, const bool& again) {
  auto loop = world.Check("again", again);
  loop->resultActionTrue = ResultAction::Skip;
  loop->skipActionTrue = 0;
  return world.AddList(
      "Join",
      Steps(ActionParallel::CreateNew({ActionEnd::SkipTo(1), ActionEnd::SkipTo(2), ActionEnd::SkipTo(3)}),
            Ending(world.Note("a", {0.1f}), ResultAction::Skip, 4),
            Ending(world.Note("b", {0.2f}), ResultAction::Skip, 4), world.Note("c", {0.3f}),
            std::make_unique<ActionWaitMultiple>(), world.Note("joined"), std::move(loop)));
}

TEST(ActionWaitMultipleTest, CountsTheEndingsThatLeadIntoIt) {
  ListWorld world;
  const bool never = false;
  Cutscene& list = ThreeBranches(world, never);
  // The cast is unchecked, so index 4 has to stay the join's place in ThreeBranches.
  auto& wait = static_cast<ActionWaitMultiple&>(*list.actions[4]);
  EXPECT_EQ(wait.CountTriggers(list.actions), 3) << "two skips to it, and the action before it going on";
}

TEST(ActionWaitMultipleTest, ThreeBranchesGoOnOnceWhenTheLastArrives) {
  ListWorld world;
  const bool never = false;
  ThreeBranches(world, never).Interact();
  // By 0.2 s branches a and b have arrived, but c, at 0.3 s, has not.
  world.RunSeconds(0.2);
  EXPECT_EQ(Count(world.journal, "joined"), 0);
  world.RunSeconds(0.1);
  EXPECT_EQ(Count(world.journal, "joined"), 1);
  world.RunSeconds(0.5);
  EXPECT_EQ(Count(world.journal, "joined"), 1);
  EXPECT_EQ(world.journal.back(), "end:Join");
}

TEST(ActionWaitMultipleTest, ALoopBackThroughTheBranchesJoinsAgain) {
  ListWorld world;
  bool again = true;
  ThreeBranches(world, again).Interact();
  world.RunSeconds(0.3);
  ASSERT_EQ(Count(world.journal, "joined"), 1);
  // The check after the first pass has already read true and gone back to action 0, so clearing
  // the flag now stops the list after the second pass.
  again = false;
  world.RunSeconds(0.3);
  EXPECT_EQ(Count(world.journal, "joined"), 2) << "the join is armed again for the second pass";
}

TEST(ActionWaitMultipleTest, SkippedBranchesJoinOnce) {
  ListWorld world;
  const bool never = false;
  Cutscene& list = ThreeBranches(world, never);
  list.Skip();
  EXPECT_EQ(Count(world.journal, "skip:joined"), 1);
  EXPECT_EQ(Count(world.journal, "skip:a") + Count(world.journal, "skip:b") + Count(world.journal, "skip:c"),
            3);
}

}  // namespace
}  // namespace PX
