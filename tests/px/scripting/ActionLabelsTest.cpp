/*
 * Checks that scripts may name actions and variables by label where they otherwise use numbers.
 * Each test puts a list of actions in JSON into the Study scene, runs the game for two frames and
 * reads the log: printed comments show the path the list took, errors show what the loader or an
 * action refused. The comments are told from other log lines by the prefix "say ", which Say
 * writes and Printed strips.
 */
#include "px/scripting/ActionLabels.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/GlobalVariables.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// A game whose study runs `actions` (an "actions" array in JSON) when it starts; global variable 0 is
// "Coins" (3) and 1 is "Purse", the study's local variable 0 is "DeskSearched".
class ActionLabelsTest : public ::testing::Test {
 protected:
  // Both files are put in place before Start. The text of `actions` is pasted in as it stands, so
  // it must be a whole JSON array. The start list refers to the object with id 1, which is the
  // third object of the scene.
  void StartWith(const std::string& actions) {
    game.files["managers/VariablesManager.json"] = R"({"vars": [
        {"id": 0, "label": "Coins", "type": "Integer", "val": 3},
        {"id": 1, "label": "Purse", "type": "String"}]})";
    game.files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {
           "SceneSettings": {"cutsceneOnStart": {"$ref": 1}},
           "LocalVariables": {"localVars": [{"id": 0, "label": "DeskSearched", "type": "Boolean"}]}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 1, "name": "Script", "components": [{"type": "Cutscene", "actions": )" +
                                      actions + "}]}]}";
    game.Start();
    game.RunFrames(2);
  }
  // The texts the list printed, in order.
  std::vector<std::string> Printed() const {
    std::vector<std::string> texts;
    // Keeps the first line of each comment without its prefix. In "say rich" followed by a line
    // break, the break is at 8, so 8 - 4 = 4 characters are taken from position 4: "rich". With no
    // break at all, the huge count still takes just the rest.
    for (const auto& entry : log.Entries())
      if (entry.level == LogLevel::Info && entry.text.rfind("say ", 0) == 0)
        texts.push_back(entry.text.substr(4, entry.text.find('\n') - 4));
    return texts;
  }

  // Declared before the game, so it listens before the game is built and until after it is gone.
  LogCapture log;
  PX::Test::GameFixture game;
};

// Makes one comment action. Both arguments are pasted in unescaped, so `text` must not hold a bare
// quote, and `extra` must begin with a comma, as it follows the last field.
std::string Say(const std::string& text, const std::string& extra = "") {
  return R"({"type": "ActionComment", "pxLogType": "AsInfo", "commentText": "say )" + text + "\"" + extra +
         "}";
}

// One script written twice, with skip targets by index and by label: both take the same path.
std::string ScriptByIndex() {
  // Counting from 0: start, check, poor, rich, never, end. Coins is 3, more than 2, so the check
  // skips to 3 (rich), which skips to 5 (end) and passes over 4. A false check would go to 2
  // (poor) and stop there.
  return "[" + Say("start") + R"(,
      {"type": "ActionVarCheck", "variableID": 0, "intCondition": "MoreThan", "intValue": 2,
       "resultActionTrue": "Skip", "skipActionTrue": 3, "resultActionFail": "Skip", "skipActionFail": 2},
      )" +
         Say("poor", R"(, "endAction": "Stop")") + "," +
         Say("rich", R"(, "endAction": "Skip", "skipAction": 5)") + "," + Say("never") + "," + Say("end") +
         "]";
}

std::string ScriptByLabel() {
  // The same six actions in the same places, with the variable named as well. The label "Count" is
  // not a target of any skip; it only shows that the check itself may have one.
  return "[" + Say("start") + R"(,
      {"type": "ActionVarCheck", "label": "Count", "variable": "Coins", "intCondition": "MoreThan", "intValue": 2,
       "resultActionTrue": "Skip", "skipActionTrue": "Rich", "resultActionFail": "Skip", "skipActionFail": "Poor"},
      )" +
         Say("poor", R"(, "label": "Poor", "endAction": "Stop")") + "," +
         Say("rich", R"(, "label": "Rich", "endAction": "Skip", "skipAction": "End")") + "," + Say("never") +
         "," + Say("end", R"(, "label": "End")") + "]";
}

// The parameter chooses the script: false for indices, true for labels.
class ActionLabelsSameRunTest : public ActionLabelsTest, public ::testing::WithParamInterface<bool> {};

TEST_P(ActionLabelsSameRunTest, LabelsAndIndicesGiveTheSameRun) {
  StartWith(GetParam() ? ScriptByLabel() : ScriptByIndex());
  EXPECT_EQ(Printed(), (std::vector<std::string>{"start", "rich", "end"})) << log.Joined();
  // The right path is not enough: neither form may cause an error or a warning.
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Warning), 0) << log.Joined();
}

INSTANTIATE_TEST_SUITE_P(ByIndexAndByLabel, ActionLabelsSameRunTest, ::testing::Bool());

// The sequence is action 0. Its fourth ending names the label "First", action 1, which stops the
// list, so "second" stays unprinted. The other three hold "2", digits in quotes, which must pass
// as an index without an error.
TEST_F(ActionLabelsTest, EndingsOfChoicesAndDigitsOnlyTextTakeTheirTargets) {
  // Coins is 3, so the sequence takes its fourth ending.
  StartWith("[" + std::string(R"({"type": "ActionVarSequence", "variableID": 0, "endings": [
      {"resultAction": "Skip", "skipAction": "2"}, {"resultAction": "Skip", "skipAction": "2"},
      {"resultAction": "Skip", "skipAction": "2"}, {"resultAction": "Skip", "skipAction": "First"}]},)") +
            Say("first", R"(, "label": "First", "endAction": "Stop")") + "," + Say("second") + "]");
  EXPECT_EQ(Printed(), (std::vector<std::string>{"first"})) << log.Joined();
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

// Three faults in one list: action 0 skips to a misspelt label, action 1 repeats a label, and
// action 2 has a label of digits, which could not be told from an index.
TEST_F(ActionLabelsTest, BadLabelsAreReportedWhereTheyStand) {
  StartWith("[" + Say("a", R"(, "label": "Twin", "endAction": "Skip", "skipAction": "Twim")") + "," +
            Say("b", R"(, "label": "Twin")") + "," + Say("c", R"(, "label": "42")") + "]");
  // The path leads to the list: object 2 is Script and its component 0 the Cutscene. The number of
  // the action and the field at fault follow.
  const std::string at = "scenes/Study.json: /objects/2/components/0/actions/";
  EXPECT_TRUE(
      log.Contains(LogLevel::Error,
                   at + "0/skipAction: no action of this list has the label 'Twim' (did you mean 'Twin'?)"))
      << log.Joined();
  EXPECT_TRUE(log.Contains(LogLevel::Error, at + "1/label: the label 'Twin' is already used by action 0"));
  EXPECT_TRUE(log.Contains(LogLevel::Error, at + "2/label: the label '42' reads as a number"));
}

// Coins goes from 3 to 5 and Purse becomes "5 coins". The comment then reads Purse and
// DeskSearched by label and Coins by its number 0, giving "5 coins, searched: True, 5".
TEST_F(ActionLabelsTest, VariablesAndTokensByLabel) {
  StartWith("[" + std::string(R"(
      {"type": "ActionVarSet", "variable": "Coins", "setVarMethod": "IncreaseByValue", "intValue": 2},
      {"type": "ActionVarSet", "variable": "Purse", "stringValue": "[var:Coins] coins"},
      {"type": "ActionVarSet", "location": "Local", "variable": "DeskSearched", "boolValue": "True"},)") +
            Say("[var:Purse], searched: [localvar:DeskSearched], [var:0]") + "," +
            R"({"type": "ActionVarSet", "variable": "Cions", "intValue": 9})" + "]");
  EXPECT_EQ(Printed(), (std::vector<std::string>{"5 coins, searched: True, 5"})) << log.Joined();
  // The misspelt label comes with the value 9, which must not land in variable 0 instead.
  EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 5) << "an unknown label changes nothing else";
  EXPECT_TRUE(log.Contains(LogLevel::Error, "There is no Global variable labelled 'Cions'")) << log.Joined();
}

}  // namespace
}  // namespace PX
