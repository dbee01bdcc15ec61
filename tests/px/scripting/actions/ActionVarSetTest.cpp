#include "px/scripting/actions/ActionVarSet.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/events/EventManager.h"
#include "px/persistence/ConstantID.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/Variables.h"
#include "px/scripting/actions/ActionPause.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using Test::ListWorld;
using Test::Steps;

std::unique_ptr<ActionVarSet> Set(SetVarMethod method, void (*setup)(ActionVarSet&)) {
  auto set = std::make_unique<ActionVarSet>();
  set->setVarMethod = method;
  setup(*set);
  return set;
}

TEST(ActionVarSetTest, SetsEachTypeByItsMethod) {
  // Global variable 1 is an Integer holding 3, for the tokens; the case sets global variable 0.
  struct Case {
    const char* what;
    VariableType type;
    void (*prepare)(GVar&);
    SetVarMethod method;
    void (*setup)(ActionVarSet&);
    const char* expected;     // the variable's text form afterwards
    const char* logged = "";  // a warning that must be logged
  };
  const Case cases[] = {
      {"integer set", VariableType::Integer, [](GVar&) {}, SetVarMethod::SetValue,
       [](ActionVarSet& a) { a.intValue = 7; }, "7"},
      {"integer increased", VariableType::Integer, [](GVar& v) { v.val = 4; }, SetVarMethod::IncreaseByValue,
       [](ActionVarSet& a) { a.intValue = 3; }, "7"},
      {"integer random below 1", VariableType::Integer, [](GVar& v) { v.val = 4; }, SetVarMethod::SetAsRandom,
       [](ActionVarSet& a) { a.intValue = 1; }, "0"},
      {"integer by a formula with a token", VariableType::Integer, [](GVar&) {}, SetVarMethod::Formula,
       [](ActionVarSet& a) { a.formula = "[var:1] * 2 + 1"; }, "7"},
      {"formula that gives no number", VariableType::Integer, [](GVar& v) { v.val = 4; },
       SetVarMethod::Formula, [](ActionVarSet& a) { a.formula = "2 +"; }, "4", "Cannot compute formula: 2 +"},
      {"pop-up increased past its labels", VariableType::PopUp,
       [](GVar& v) {
         v.popUps = {"a", "b", "c"};
         v.val = 1;
       },
       SetVarMethod::IncreaseByValue, [](ActionVarSet& a) { a.intValue = 5; }, "c"},
      {"float increased", VariableType::Float, [](GVar& v) { v.floatVal = 1.25f; },
       SetVarMethod::IncreaseByValue, [](ActionVarSet& a) { a.floatValue = 0.5f; }, "1.75"},
      {"float by a formula", VariableType::Float, [](GVar&) {}, SetVarMethod::Formula,
       [](ActionVarSet& a) { a.formula = "1/4"; }, "0.25"},
      {"boolean set", VariableType::Boolean, [](GVar& v) { v.val = 1; }, SetVarMethod::SetValue,
       [](ActionVarSet& a) { a.boolValue = BoolValue::False; }, "False"},
      {"boolean by a formula", VariableType::Boolean, [](GVar&) {}, SetVarMethod::Formula,
       [](ActionVarSet& a) { a.formula = "[var:1] - 2"; }, "True"},
      {"text with a token", VariableType::String, [](GVar&) {}, SetVarMethod::SetValue,
       [](ActionVarSet& a) { a.stringValue = "[var:1] stones"; }, "3 stones"},
      {"vector increased", VariableType::Vector3,
       [](GVar& v) {
         v.vector3Val = {0, 1, 2};
       },
       SetVarMethod::IncreaseByValue,
       [](ActionVarSet& a) {
         a.vector3Value = {1, 1, 1};
       },
       "(1, 2, 3)"},
      {"text from a menu input box", VariableType::String, [](GVar& v) { v.textVal = "old"; },
       SetVarMethod::SetValue,
       [](ActionVarSet& a) {
         a.setVarMethodString = SetVarMethodString::SetAsMenuElementText;
         a.menuName = "Journal";
         a.elementName = "Name";
       },
       "old", "Could not find MenuInput 'Name' in Menu 'Journal'"},
      {"boolean from an animator", VariableType::Boolean, [](GVar& v) { v.val = 1; }, SetVarMethod::SetValue,
       [](ActionVarSet& a) {
         a.setVarMethodIntBool = SetVarMethodIntBool::SetAsAnimationParameter;
         a.parameterName = "Open";
       },
       "False", "Cannot read the parameter 'Open'"},
      {"integer from an animator", VariableType::Integer, [](GVar& v) { v.val = 4; }, SetVarMethod::SetValue,
       [](ActionVarSet& a) {
         a.setVarMethodIntBool = SetVarMethodIntBool::SetAsAnimationParameter;
         a.parameterName = "Speed";
       },
       "4", "Cannot read the parameter 'Speed'"},
  };
  for (const Case& c : cases) {
    ListWorld world;
    c.prepare(PX::Test::AddVariable(world.runtime->globalVars, 0, c.type));
    PX::Test::AddVariable(world.runtime->globalVars, 1, VariableType::Integer).val = 3;
    LogCapture log;
    world.AddList("Set", Steps(Set(c.method, c.setup))).Interact();
    EXPECT_EQ(GlobalVariables::GetVariable(0)->GetValue(), c.expected) << c.what;
    if (*c.logged) {
      EXPECT_TRUE(log.Contains(LogLevel::Warning, c.logged)) << c.what << "\n" << log.Joined();
    }
  }
}

TEST(ActionVarSetTest, ReportsTheChangeAndTellsTheManager) {
  ListWorld world;
  PX::Test::AddVariable(world.runtime->globalVars, 0, VariableType::Integer);
  std::vector<int> changed;
  Platform::Subscription token = EventManager::Events().OnVariableChange.Subscribe(
      [&changed](GVar* variable) { changed.push_back(variable->id); });
  world.lists->playCutsceneOnVarChange = false;
  world.AddList("Set", Steps(ActionVarSet::CreateNew_Global(0, 7), ActionVarSet::CreateNew_Global(0, 7)))
      .Interact();
  EXPECT_EQ(changed, std::vector<int>{0}) << "the second set changes nothing";
  EXPECT_TRUE(world.lists->playCutsceneOnVarChange);
}

TEST(ActionVarSetTest, FindsTheVariableInEachScopeAndThroughParameters) {
  ListWorld world;
  PX::Test::AddVariable(world.runtime->globalVars, 5, VariableType::Integer);
  PX::Test::AddVariable(world.local->localVars, 2, VariableType::Integer);
  Object& box = world.engine.GetWorld().CreateObject("Box");
  box.AddComponent<ConstantID>()->constantID = 41;
  Variables* boxVariables = box.AddComponent<Variables>();
  PX::Test::AddVariable(boxVariables->vars, 3, VariableType::Integer);

  auto local = ActionVarSet::CreateNew_Local(2, 10);
  auto component = ActionVarSet::CreateNew_Global(3, 20);
  component->target.location = VariableLocation::Component;
  component->target.variablesConstantID = 41;  // as an asset's action finds it
  auto bound = ActionVarSet::CreateNew_Global(0, 0);
  bound->target.parameterID = 0;  // a GlobalVariable parameter naming variable 5
  bound->valueParameterID = 1;    // an Integer parameter giving the value
  Cutscene& list = world.AddList("Set", Steps(std::move(local), std::move(component), std::move(bound)));
  list.useParameters = true;
  list.parameters.resize(2);
  list.parameters[0].ID = 0;
  list.parameters[0].parameterType = ParameterType::GlobalVariable;
  list.parameters[0].intValue = 5;
  list.parameters[1].ID = 1;
  list.parameters[1].parameterType = ParameterType::Integer;
  list.parameters[1].intValue = 30;
  list.Interact();
  EXPECT_EQ(LocalVariables::GetIntegerValue(2), 10);
  EXPECT_EQ(boxVariables->GetVariable(3)->val, 20);
  EXPECT_EQ(GlobalVariables::GetIntegerValue(5), 30);
}

TEST(ActionVarSetTest, AParameterOfAnotherTypeBoundToANumberIsReportedAndTheVariableKeepsItsValue) {
  ListWorld world;
  PX::Test::AddVariable(world.runtime->globalVars, 5, VariableType::Integer);
  GlobalVariables::SetIntegerValue(5, 4);
  auto increase = ActionVarSet::CreateNew_Global(5, 0, SetVarMethod::IncreaseByValue);
  increase->valueParameterID = 0;
  Cutscene& list = world.AddList("Set", Steps(std::move(increase), world.Note("after")));
  list.useParameters = true;
  ActionParameter& text = list.parameters.emplace_back(0);
  text.label = "Amount";
  text.parameterType = ParameterType::String;
  text.stringValue = "3";
  LogCapture log;
  list.Interact();
  EXPECT_TRUE(log.Contains(LogLevel::Error, "The parameter 'Amount' is of type String")) << log.Joined();
  EXPECT_EQ(GlobalVariables::GetIntegerValue(5), 4);
  EXPECT_EQ(world.journal.back(), "after") << "the list goes on";
}

TEST(ActionVarSetTest, AMissingVariableIsReportedAndNothingChanges) {
  ListWorld world;
  LogCapture log;
  world.AddList("Set", Steps(ActionVarSet::CreateNew_Global(9, 1), world.Note("after"))).Interact();
  EXPECT_TRUE(
      log.Contains(LogLevel::Warning, "Cannot set the Global variable with ID 9 since it cannot be found!"))
      << log.Joined();
  EXPECT_EQ(world.journal.back(), "after") << "the list goes on";
}

// A cutscene skipped by the player runs again from its start; the sets in it work from the values the
// cutscene began with, so skipping gives the same result as playing it through, from any point.
TEST(ActionVarSetTest, ASkippedCutsceneSetsNumbersAsIfPlayedThrough) {
  struct Case {
    const char* what;
    VariableType type;
    Action::Actions (*steps)();
    double secondsBeforeSkip;
    const char* expected;
  };
  const Case cases[] = {
      {"set 5 and increase, skipped after both", VariableType::Integer,
       [] {
         return Steps(ActionVarSet::CreateNew_Global(0, 5),
                      ActionVarSet::CreateNew_Global(0, 1, SetVarMethod::IncreaseByValue),
                      ActionPause::CreateNew(10.f));
       },
       1.0, "6"},
      {"set 5 and increase, skipped between them", VariableType::Integer,
       [] {
         return Steps(ActionVarSet::CreateNew_Global(0, 5), ActionPause::CreateNew(10.f),
                      ActionVarSet::CreateNew_Global(0, 1, SetVarMethod::IncreaseByValue),
                      ActionPause::CreateNew(10.f));
       },
       1.0, "6"},
      {"set 5 and increase, skipped at the last wait", VariableType::Integer,
       [] {
         return Steps(ActionVarSet::CreateNew_Global(0, 5), ActionPause::CreateNew(10.f),
                      ActionVarSet::CreateNew_Global(0, 1, SetVarMethod::IncreaseByValue),
                      ActionPause::CreateNew(10.f));
       },
       11.0, "6"},
      {"a lone increase that ran counts once", VariableType::Integer,
       [] {
         return Steps(ActionVarSet::CreateNew_Global(0, 1, SetVarMethod::IncreaseByValue),
                      ActionPause::CreateNew(10.f));
       },
       1.0, "1"},
      {"a float increase that ran counts once", VariableType::Float,
       [] {
         return Steps(ActionVarSet::CreateNew_Global(0, 0.5f, SetVarMethod::IncreaseByValue),
                      ActionPause::CreateNew(10.f));
       },
       1.0, "0.5"},
      {"a formula on its own variable counts once", VariableType::Integer,
       [] {
         return Steps(ActionVarSet::CreateNew_Formula(VariableLocation::Global, 0, "[var:0] + 2"),
                      ActionPause::CreateNew(10.f));
       },
       1.0, "2"},
  };
  for (const Case& c : cases) {
    ListWorld world;
    PX::Test::AddVariable(world.runtime->globalVars, 0, c.type);
    world.AddList("Cutscene", c.steps()).Interact();
    world.RunSeconds(c.secondsBeforeSkip);
    world.lists->EndCutscene();
    world.RunFrames(2);
    EXPECT_EQ(GlobalVariables::GetVariable(0)->GetValue(), c.expected) << c.what;
    EXPECT_EQ(world.State(), GameState::Normal) << c.what;
  }
}

// The same through designers' data: the scene's start cutscene, played by the headless game and skipped.
TEST(ActionVarSetTest, AStartCutsceneFromDataSkippedMidwayCountsItsIncreaseOnce) {
  PX::Test::GameFixture game;
  game.files["managers/VariablesManager.json"] =
      R"({"vars": [{"id": 0, "label": "Visits", "type": "Integer", "val": 2}]})";
  game.files["scenes/Study.json"] = R"({"objects": [
      {"template": "GameEngine", "override": {"components": {"SceneSettings": {"cutsceneOnStart": {"$ref": 1}}}}},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
      {"id": 1, "name": "Arrival", "components": [{"type": "Cutscene", "actions": [
        {"type": "ActionVarSet", "location": "Global", "variableID": 0, "setVarMethod": "IncreaseByValue",
         "intValue": 1},
        {"type": "ActionPause", "timeToPause": 5}
      ]}]}]})";
  LogCapture log;
  game.Start();
  game.RunFrames(3);
  ASSERT_EQ(GlobalVariables::GetIntegerValue(0), 3) << log.Joined();
  ActionListManager* lists = KickStarter::actionListManager();
  ASSERT_NE(lists, nullptr);
  lists->EndCutscene();
  game.RunFrames(2);
  EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 3);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

}  // namespace
}  // namespace PX
