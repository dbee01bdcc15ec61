/*
 * Plays lists that start with a random check and reads the outcomes from the journal. RandomList
 * wires each outcome to a note bearing its number, and Outcomes runs the list repeatedly and
 * gathers those notes. On top of these the tests look at repeats, seeding and the warnings for
 * draws that cannot be made.
 */
#include "px/scripting/actions/ActionRandomCheck.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/RuntimeVariables.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Test::Journal;
using Test::ListWorld;
using Test::Steps;

// A list whose random check leads to notes "0", "1", ... (one per outcome), each ending the list.
Cutscene& RandomList(ListWorld& world, std::unique_ptr<ActionRandomCheck> check) {
  Action::Actions actions;
  // Read before the check is moved into the list, since the pointer is empty after that.
  const int outcomes = check->NumSockets();
  // The check is action 0, so outcome i leads to action i + 1: with two outcomes, 0 goes to action
  // 1 and 1 to action 2.
  for (int i = 0; i < outcomes; ++i) check->endings[static_cast<std::size_t>(i)] = ActionEnd::SkipTo(i + 1);
  actions.push_back(std::move(check));
  for (int i = 0; i < outcomes; ++i) {
    auto note = world.Note(std::to_string(i));
    // Keeps a run to a single note; without it outcome 0 would run on through the notes after it.
    note->endAction = ResultAction::Stop;
    actions.push_back(std::move(note));
  }
  return world.AddList("Random", std::move(actions));
}

// The outcome of each of `runs` runs of the list.
Journal Outcomes(ListWorld& world, Cutscene& list, int runs) {
  Journal outcomes;
  for (int run = 0; run < runs; ++run) {
    world.journal.clear();
    list.Interact();
    // Gives the list a frame to end before the next Interact.
    world.RunFrame();
    // List marks such as "begin:Random" hold a colon and the numbered notes do not, so this keeps
    // just the outcomes.
    for (const std::string& entry : world.journal)
      if (entry.find(':') == std::string::npos) outcomes.push_back(entry);
  }
  return outcomes;
}

TEST(ActionRandomCheckTest, DisallowingRepeatsMakesTwoOutcomesAlternate) {
  // The last outcome is remembered either by the action or in global variable 0, and the rule must
  // hold both ways.
  for (bool saveToVariable : {false, true}) {
    ListWorld world;
    PX::Test::AddVariable(world.runtime->globalVars, 0, VariableType::Integer).val =
        1;  // the last outcome, with saveToVariable
    auto check = ActionRandomCheck::CreateNew(2, true);
    check->saveToVariable = saveToVariable;
    Cutscene& list = RandomList(world, std::move(check));
    Journal outcomes = Outcomes(world, list, 8);
    ASSERT_EQ(outcomes.size(), 8u);
    if (saveToVariable) {
      EXPECT_EQ(outcomes[0], "0") << "the variable held outcome 1";
      EXPECT_EQ(GlobalVariables::GetIntegerValue(0), std::stoi(outcomes.back()))
          << "it keeps the last outcome";
    }
    // With two outcomes, differing from the one before means strict alternation.
    for (std::size_t i = 1; i < outcomes.size(); ++i)
      EXPECT_NE(outcomes[i], outcomes[i - 1]) << "run " << i << (saveToVariable ? ", saved" : "");
  }
}

TEST(ActionRandomCheckTest, DrawsFromTheGamesSeededGenerator) {
  Journal first;
  for (int game = 0; game < 2; ++game) {
    // A fresh world for each game starts the generator again from its seed.
    ListWorld world;
    Cutscene& list = RandomList(world, ActionRandomCheck::CreateNew(3, false));
    Journal outcomes = Outcomes(world, list, 12);
    if (game == 0) {
      first = outcomes;
      // Twelve equal results from three even, independent outcomes would have a chance of 1 in
      // 3^11, or 177147.
      EXPECT_NE(std::count(outcomes.begin(), outcomes.end(), outcomes[0]), 12) << "not always the same";
    } else {
      EXPECT_EQ(outcomes, first) << "the same seed gives the same outcomes";
    }
  }
}

TEST(ActionRandomCheckTest, ReportsWhatItCannotDraw) {
  ListWorld world;
  // The variable has the ID the check looks up but the wrong type. It plays no part in the first
  // draw, which does not save its outcome.
  PX::Test::AddVariable(world.runtime->globalVars, 0, VariableType::String);
  LogCapture log;
  Outcomes(world, RandomList(world, ActionRandomCheck::CreateNew(0, false)), 1);
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Could not compute Random check because no values were possible!"))
      << log.Joined();

  auto check = ActionRandomCheck::CreateNew(2, true);
  check->saveToVariable = true;
  Journal outcomes = Outcomes(world, RandomList(world, std::move(check)), 1);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "No Integer variable found!")) << log.Joined();
  EXPECT_EQ(outcomes.size(), 1u) << "it still takes an ending";
}

}  // namespace
}  // namespace PX
