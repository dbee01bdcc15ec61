#include "px/scripting/actions/ActionVarSequence.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/actions/ActionPause.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

// A list whose sequence over global variable 0 leads to notes "a", "b", "c", each ending the list.
Cutscene& SequenceList(ListWorld& world, bool doLoop, Action::Actions after = {}) {
  auto sequence = ActionVarSequence::CreateNew(VariableLocation::Global, 0, 3, doLoop);
  Action::Actions actions;
  for (int i = 0; i < 3; ++i) sequence->endings[static_cast<std::size_t>(i)] = ActionEnd::SkipTo(i + 1);
  actions.push_back(std::move(sequence));
  for (const char* label : {"a", "b", "c"}) {
    auto note = world.Note(label);
    note->skipAction = 4;
    note->endAction = ResultAction::Skip;
    actions.push_back(std::move(note));
  }
  for (auto& action : after) actions.push_back(std::move(action));
  return world.AddList("Sequence", std::move(actions));
}

Journal Runs(ListWorld& world, Cutscene& list, int runs) {
  Journal taken;
  for (int run = 0; run < runs; ++run) {
    world.journal.clear();
    list.Interact();
    world.RunFrame();
    for (const std::string& entry : world.journal)
      if (entry.size() == 1) taken.push_back(entry);
  }
  return taken;
}

TEST(ActionVarSequenceTest, TakesTheNextEndingEachRunAndWrapsOrStaysAtTheLast) {
  struct Case {
    bool doLoop;
    Journal taken;
    int countAfter;
  };
  const Case cases[] = {{true, {"a", "b", "c", "a", "b"}, 2}, {false, {"a", "b", "c", "c", "c"}, 2}};
  for (const Case& c : cases) {
    ListWorld world;
    GVar& count = world.runtime->globalVars.emplace_back();
    count.type = VariableType::Integer;
    EXPECT_EQ(Runs(world, SequenceList(world, c.doLoop), 5), c.taken) << "doLoop " << c.doLoop;
    EXPECT_EQ(GlobalVariables::GetIntegerValue(0), c.countAfter) << "doLoop " << c.doLoop;
  }
}

// A value outside the endings used to take the first or the last one; it stops the list, and only the
// count that follows wraps.
TEST(ActionVarSequenceTest, AValueOutsideTheEndingsStopsTheList) {
  struct Case {
    int value;
    bool doLoop;
    int countAfter;
  };
  for (const Case& c : {Case{-4, true, 0}, Case{7, true, 0}, Case{7, false, 2}, Case{3, false, 2}}) {
    ListWorld world;
    GVar& count = world.runtime->globalVars.emplace_back();
    count.type = VariableType::Integer;
    count.SetValue(c.value);
    EXPECT_EQ(Runs(world, SequenceList(world, c.doLoop), 1), Journal{}) << c.value;
    EXPECT_EQ(GlobalVariables::GetIntegerValue(0), c.countAfter) << c.value;
  }
}

TEST(ActionVarSequenceTest, ASkippedCutsceneTakesTheSameEndingAndCountsOnce) {
  ListWorld world;
  GVar& count = world.runtime->globalVars.emplace_back();
  count.type = VariableType::Integer;
  count.val = 1;
  Action::Actions wait;
  wait.push_back(ActionPause::CreateNew(10.f));
  SequenceList(world, true, std::move(wait)).Interact();
  world.RunFrame();
  world.journal.clear();
  world.lists->EndCutscene();
  world.RunFrames(2);
  EXPECT_EQ(world.journal, (Journal{"begin-skip:Sequence", "skip:b", "end:Sequence"}));
  EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 2);
}

TEST(ActionVarSequenceTest, OnlyAnIntegerVariableCounts) {
  ListWorld world;
  GVar& flag = world.runtime->globalVars.emplace_back();
  flag.type = VariableType::Boolean;
  Platform::LogCapture log;
  EXPECT_TRUE(Runs(world, SequenceList(world, true), 1).empty()) << "the branch stops";
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning,
                           "Cannot run the sequence: the Global variable with ID 0 is not an Integer."))
      << log.Joined();
}

}  // namespace
}  // namespace PX
