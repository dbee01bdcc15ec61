/*
 * Puts variable checks into a short list and tells from the journal which ending they took. A
 * table covers the comparisons by type against fixed values; further tests compare variables
 * across the global, local and component scopes, and look at a missing variable and at the links
 * an action reports. Variables are written straight into the scopes' lists before the check runs.
 */
#include "px/scripting/actions/ActionVarCheck.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/Variables.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

// The reference points into the vector, so the next Add to the same scope may invalidate it:
// finish with one variable before adding another.
GVar& Add(std::vector<GVar>& scope, int id, VariableType type, std::string label) {
  GVar& variable = scope.emplace_back();
  variable.id = id;
  variable.type = type;
  variable.label = std::move(label);
  return variable;
}

// Runs the check in a list whose pass goes on to "pass" and whose fail skips to "fail".
bool Passes(ListWorld& world, std::unique_ptr<ActionVarCheck> check) {
  // The check is action 0, "pass" is 1 and "fail" is 2, so a failed check jumps over "pass"; the
  // Stop set on "pass" keeps a passed one from running on into "fail".
  check->resultActionFail = ResultAction::Skip;
  check->skipActionFail = 2;
  auto pass = world.Note("pass");
  pass->endAction = ResultAction::Stop;
  // Some tests call this more than once on the same world, and an earlier "pass" must not count
  // for this check.
  world.journal.clear();
  world.AddList("Check", Steps(std::move(check), std::move(pass), world.Note("fail"))).Interact();
  // Read before any frame runs, while the note is still the last entry; the list's end is
  // journalled later.
  return !world.journal.empty() && world.journal.back() == "pass";
}

TEST(ActionVarCheckTest, ComparesEachTypeByItsCondition) {
  struct Case {
    const char* what;
    VariableType type;
    // Plain functions rather than ready-made objects: the table is const and an action is moved
    // into its list, so each case builds its own when its turn comes.
    void (*prepare)(GVar&);
    std::unique_ptr<ActionVarCheck> (*check)();
    bool passes;
  };
  const Case cases[] = {
      {"4 < 5", VariableType::Integer, [](GVar& v) { v.val = 4; },
       [] { return ActionVarCheck::CreateNew_Global(0, 5, IntCondition::LessThan); }, true},
      {"5 < 5", VariableType::Integer, [](GVar& v) { v.val = 5; },
       [] { return ActionVarCheck::CreateNew_Global(0, 5, IntCondition::LessThan); }, false},
      {"6 > 5", VariableType::Integer, [](GVar& v) { v.val = 6; },
       [] { return ActionVarCheck::CreateNew_Global(0, 5, IntCondition::MoreThan); }, true},
      {"5 != 5", VariableType::Integer, [](GVar& v) { v.val = 5; },
       [] { return ActionVarCheck::CreateNew_Global(0, 5, IntCondition::NotEqualTo); }, false},
      {"pop-up choice 2 == 2", VariableType::PopUp,
       [](GVar& v) {
         // A pop-up's value is the index of the choice, so 2 stands for "c" and is compared as a
         // number.
         v.popUps = {"a", "b", "c"};
         v.val = 2;
       },
       [] { return ActionVarCheck::CreateNew_Global(0, 2); }, true},
      {"0.1 + 0.2 == 0.3", VariableType::Float, [](GVar& v) { v.floatVal = 0.1f + 0.2f; },
       [] { return ActionVarCheck::CreateNew_Global(0, 0.3f); }, true},
      {"0.3 < 0.3 (approximately equal)", VariableType::Float, [](GVar& v) { v.floatVal = 0.1f + 0.2f; },
       [] { return ActionVarCheck::CreateNew_Global(0, 0.3f, IntCondition::LessThan); }, false},
      {"true != false", VariableType::Boolean, [](GVar& v) { v.val = 1; },
       [] { return ActionVarCheck::CreateNew_Global(0, false, BoolCondition::NotEqualTo); }, true},
      {"Ink == ink, case ignored", VariableType::String, [](GVar& v) { v.textVal = "Ink"; },
       [] {
         // Ignoring case has to be asked for: the next case leaves checkCase alone and fails on
         // the same texts.
         auto check = ActionVarCheck::CreateNew_Global(0, "ink");
         check->checkCase = false;
         return check;
       },
       true},
      {"Ink == ink, case kept", VariableType::String, [](GVar& v) { v.textVal = "Ink"; },
       [] { return ActionVarCheck::CreateNew_Global(0, "ink"); }, false},
      {"text against a token", VariableType::String, [](GVar& v) { v.textVal = "3 stones"; },
       [] { return ActionVarCheck::CreateNew_Global(0, "[var:1] stones"); }, true},
      {"(1, 2, 3) == (1, 2, 3)", VariableType::Vector3,
       [](GVar& v) {
         v.vector3Val = {1, 2, 3};
       },
       [] {
         return ActionVarCheck::CreateNew_Global(0, Vector3{1, 2, 3});
       },
       true},
      {"|(3, 4, 0)| > |(0, 5, 0)|", VariableType::Vector3,
       [](GVar& v) {
         // Both vectors have length 5, as 9 + 16 = 25, so neither is greater and the check fails.
         v.vector3Val = {3, 4, 0};
       },
       [] {
         return ActionVarCheck::CreateNew_Global(0, Vector3{0, 5, 0}, VectorCondition::MagnitudeGreaterThan);
       },
       false},
  };
  for (const Case& c : cases) {
    ListWorld world;
    // Prepared before the second Add, which may move the list's storage. Variable 1 is there for
    // the token case, where "[var:1] stones" becomes "3 stones".
    c.prepare(Add(world.runtime->globalVars, 0, c.type, "Checked"));
    Add(world.runtime->globalVars, 1, VariableType::Integer, "Stones").val = 3;
    EXPECT_EQ(Passes(world, c.check()), c.passes) << c.what;
  }
}

TEST(ActionVarCheckTest, ComparesWithAVariableOfAnotherScope) {
  ListWorld world;
  Add(world.runtime->globalVars, 0, VariableType::Integer, "Score").val = 4;
  Add(world.local->localVars, 3, VariableType::Integer, "Target").val = 5;
  Add(world.local->localVars, 4, VariableType::String, "Name");
  Object& box = world.engine.GetWorld().CreateObject("Box");
  Variables* boxVariables = box.AddComponent<Variables>();
  Add(boxVariables->vars, 1, VariableType::Integer, "Lid").val = 4;

  // The fixed value 0 must give way to the local variable: 4 < 5 passes, whereas 4 < 0 would not.
  auto lessThanLocal = ActionVarCheck::CreateNew_Global(0, 0, IntCondition::LessThan);
  lessThanLocal->getVarMethod = GetVarMethod::LocalVariable;
  lessThanLocal->compareVariableID = 3;
  EXPECT_TRUE(Passes(world, std::move(lessThanLocal)));

  // Here too the fixed 0 would fail; the lid's 4 equals the global score of 4.
  auto componentEqualsGlobal = ActionVarCheck::CreateNew_Component(boxVariables, 1, 0);
  componentEqualsGlobal->getVarMethod = GetVarMethod::GlobalVariable;
  componentEqualsGlobal->compareVariableID = 0;
  EXPECT_TRUE(Passes(world, std::move(componentEqualsGlobal)));

  LogCapture log;
  // An Integer against a String takes the fail ending and names both variables by label in the
  // warning.
  auto mismatched = ActionVarCheck::CreateNew_Global(0, 0);
  mismatched->getVarMethod = GetVarMethod::LocalVariable;
  mismatched->compareVariableID = 4;
  EXPECT_FALSE(Passes(world, std::move(mismatched)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot compare Score and Name as they are not the same type!"))
      << log.Joined();
}

// No local variable is added, so ID 8 finds nothing; the list still carries on with the check's
// fail ending.
TEST(ActionVarCheckTest, AMissingVariableIsReportedAndFails) {
  ListWorld world;
  LogCapture log;
  EXPECT_FALSE(Passes(world, ActionVarCheck::CreateNew_Local(8, 1)));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot check state of variable since it cannot be found!"))
      << log.Joined();
}

TEST(ActionVarCheckTest, ReportsTheVariablesItNamesButNotThoseBoundToParameters) {
  auto check = ActionVarCheck::CreateNew_Local(2, 1);
  check->getVarMethod = GetVarMethod::GlobalVariable;
  check->compareVariableID = 6;
  ActionDataLinks links;
  check->CollectDataLinks(links);
  // Stops the test here on a wrong count, since the lines below index both entries. The checked
  // variable comes first, the one it is compared with second.
  ASSERT_EQ(links.Variables().size(), 2u);
  EXPECT_EQ(links.Variables()[0].location, VariableLocation::Local);
  EXPECT_EQ(links.Variables()[0].variableID, 2);
  EXPECT_EQ(links.Variables()[1].location, VariableLocation::Global);
  EXPECT_EQ(links.Variables()[1].variableID, 6);

  // IDs 2 and 6 are still set, but with parameters bound they no longer say which variables are
  // used, so neither may be reported. A new collector keeps the first two entries out of the
  // count.
  check->target.parameterID = 0;
  check->compareParameterID = 1;
  ActionDataLinks bound;
  check->CollectDataLinks(bound);
  EXPECT_TRUE(bound.Variables().empty());
}

}  // namespace
}  // namespace PX
