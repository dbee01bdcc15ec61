/*
 * Runs a parameter check inside a small action list, once per table row, and reads from the
 * world's journal which ending it took. A row holds one function that fills the parameter and one
 * that sets up the check; Of makes the typed parameter, and Passes builds the list, runs it and
 * turns the last journal entry into a bool.
 */
#include "px/scripting/actions/ActionParamCheck.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"

namespace PX {
namespace {

using Test::Journal;
using Test::ListWorld;
using Test::Steps;

// The check's pass goes on to "pass", its fail skips to "fail".
bool Passes(ActionParameter parameter, std::unique_ptr<ActionParamCheck> check) {
  ListWorld world;
  check->parameterID = parameter.ID;
  check->resultActionTrue = ResultAction::Continue;
  check->resultActionFail = ResultAction::Skip;
  // The list is check 0, "pass" 1, "fail" 2, so a failed check skips over "pass" to index 2.
  check->skipActionFail = 2;
  auto pass = world.Note("pass");
  // Without this stop a passing check would run on into "fail", and both outcomes would leave the
  // same last entry.
  pass->endAction = ResultAction::Stop;
  Cutscene& list = world.AddList("Check", Steps(std::move(check), std::move(pass), world.Note("fail")));
  list.useParameters = true;
  list.parameters.push_back(parameter);
  list.Interact();
  // Read straight after Interact, with no frame run in between, so the last entry is a note and
  // not the list's end mark.
  return world.journal.back() == "pass";
}

ActionParameter Of(ParameterType type) {
  ActionParameter parameter(0);
  parameter.parameterType = type;
  return parameter;
}

TEST(ActionParamCheckTest, ComparesEachTypeByItsCondition) {
  struct Case {
    const char* what;
    ParameterType type;
    void (*setParameter)(ActionParameter&);
    void (*setCheck)(ActionParamCheck&);
    bool passes;
  };
  // Rows that set no condition rely on the check's default, which these rows expect to be
  // equality, with case kept for strings.
  const Case cases[] = {
      {"4 < 5", ParameterType::Integer, [](ActionParameter& p) { p.intValue = 4; },
       [](ActionParamCheck& c) {
         c.intCondition = IntCondition::LessThan;
         c.intValue = 5;
       },
       true},
      {"5 < 5", ParameterType::Integer, [](ActionParameter& p) { p.intValue = 5; },
       [](ActionParamCheck& c) {
         c.intCondition = IntCondition::LessThan;
         c.intValue = 5;
       },
       false},
      {"0.1 + 0.2 == 0.3", ParameterType::Float, [](ActionParameter& p) { p.floatValue = 0.1f + 0.2f; },
       [](ActionParamCheck& c) { c.floatValue = 0.3f; }, true},
      {"true != false", ParameterType::Boolean, [](ActionParameter& p) { p.intValue = 1; },
       [](ActionParamCheck& c) {
         c.boolCondition = BoolCondition::NotEqualTo;
         c.boolValue = BoolValue::False;
       },
       true},
      {"Ink == ink, case ignored", ParameterType::String, [](ActionParameter& p) { p.stringValue = "Ink"; },
       [](ActionParamCheck& c) {
         c.stringValue = "ink";
         c.checkCase = false;
       },
       true},
      {"Ink == ink, case kept", ParameterType::String, [](ActionParameter& p) { p.stringValue = "Ink"; },
       [](ActionParamCheck& c) { c.stringValue = "ink"; }, false},
      {"|(3,4,0)| > |(0,4,0)|", ParameterType::Vector3,
       [](ActionParameter& p) {
         // The lengths are compared, not the components: sqrt(9 + 16) = 5 against 4, so the check
         // passes.
         p.vector3Value = {3, 4, 0};
       },
       [](ActionParamCheck& c) {
         c.vectorCondition = VectorCondition::MagnitudeGreaterThan;
         c.vector3Value = {0, 4, 0};
       },
       true},
      {"object by constant ID", ParameterType::SceneObject, [](ActionParameter& p) { p.intValue = 17; },
       [](ActionParamCheck& c) { c.gameObjectConstantID = 17; }, true},
  };
  for (const Case& c : cases) {
    ActionParameter parameter = Of(c.type);
    c.setParameter(parameter);
    auto check = std::make_unique<ActionParamCheck>();
    c.setCheck(*check);
    EXPECT_EQ(Passes(parameter, std::move(check)), c.passes) << c.what;
  }
}

}  // namespace
}  // namespace PX
