/*
 * Puts a deciding action at the head of a four-action list and tells the branch it took from the
 * last journal entry. One test drives the pass and fail endings from a fixed answer, the other
 * picks from a table of endings by index.
 */
#include "px/scripting/actions/ActionCheckTemplate.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "px/scripting/actions/ActionCheckMultipleTemplate.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

// Action 0 decides; 1 ("first") stops there, 2 ("second") and 3 ("third") follow on.
std::string Taken(std::unique_ptr<Action> decider) {
  ListWorld world;
  auto first = world.Note("first");
  first->endAction = ResultAction::Stop;
  auto second = world.Note("second");
  second->endAction = ResultAction::Stop;
  world.AddList("Decide", Steps(std::move(decider), std::move(first), std::move(second), world.Note("third")))
      .Interact();
  // The last entry is enough because at most one note follows the begin entry. If the decider
  // stops the list, "begin:Decide" is still last.
  return world.journal.back();
}

TEST(ActionCheckTemplateTest, FollowsThePassOrTheFailEndingByItsField) {
  for (bool passes : {true, false}) {
    auto check = ActionCheckTemplate::CreateNew(passes);
    check->resultActionFail = ResultAction::Skip;
    check->skipActionFail = 2;
    EXPECT_EQ(Taken(std::move(check)), passes ? "first" : "second");
  }
}

TEST(ActionCheckTemplateTest, TheChoiceTemplateTakesTheChosenEndingAndStopsForOneItLacks) {
  struct Case {
    int chosen;
    const char* taken;
  };
  // Endings 0 and 1 lead to actions 1 and 3. Index 5 has no ending, so the list stops at the
  // decider.
  for (const Case& c : {Case{0, "first"}, Case{1, "third"}, Case{5, "begin:Decide"}}) {
    auto choice = ActionCheckMultipleTemplate::CreateNew(c.chosen);
    choice->endings[0] = ActionEnd::SkipTo(1);
    choice->endings[1] = ActionEnd::SkipTo(3);
    EXPECT_EQ(Taken(std::move(choice)), c.taken) << c.chosen;
  }
}

}  // namespace
}  // namespace PX
