// The checks that catch designers' logic mistakes: each fires on a small broken game, names its code, and
// `--no-warn CODE` (DataReport::Silence) drops it.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "platform/world/TypeRegistry.h"
#include "px/FrameworkDataCheck.h"
#include "support/TempDir.h"

namespace PX {
namespace {

// A game of one built scene "Study" whose list "Script" holds `actions`; globals "Coins" (0) and "Name"
// (1), the scene's local "DeskSearched" (0).
std::map<std::string, std::string> GameWithScript(const std::string& actions) {
  // The caller's text becomes the value of "actions", so it must be a whole JSON array, "[]" for
  // none. The list sits in the second object, which is why problem paths in the tests below begin
  // with /objects/1/components/0/actions.
  return {
      {"References.json", R"({"variablesManager": "managers/VariablesManager"})"},
      {"managers/VariablesManager.json", R"({"vars": [{"id": 0, "label": "Coins", "type": "Integer"},
                                                        {"id": 1, "label": "Name", "type": "String"}]})"},
      {"scenes/build.json", R"({"scenes": ["Study"]})"},
      {"scenes/Study.json", R"({"objects": [
          {"name": "Vars", "components": [{"type": "LocalVariables",
             "localVars": [{"id": 0, "label": "DeskSearched", "type": "Boolean"}]}]},
          {"name": "Script", "components": [{"type": "Cutscene", "actions": )" +
                                actions + "}]}]}"},
  };
}

// Every problem's text, after writing the files and running every check of pxtool check.
std::vector<std::string> CheckGame(const std::map<std::string, std::string>& files,
                                   const std::vector<std::string>& silenced = {}) {
  PX::Test::TempDir dir;
  for (const auto& [path, text] : files) dir.Write(path, text);
  Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
  RegisterAllGameTypes(types);
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  // The codes are silenced before the checks run, so they are in place when the first problem is
  // reported.
  for (const std::string& code : silenced) data.Report().Silence(code);
  Platform::DataCheck check(data, types);
  // The framework's checks must be added before Run, which is what carries them out.
  AddFrameworkDataChecks(check);
  check.Run();
  std::vector<std::string> texts;
  // The report belongs to data, which goes when this function returns, so the problems are copied
  // out as text.
  for (const auto& problem : data.Report().Problems()) texts.push_back(problem.Text());
  return texts;
}

// One problem per line, both for failure messages and for tests that look for a text without
// caring which problem comes first.
std::string Joined(const std::vector<std::string>& texts) {
  std::string out;
  for (const auto& t : texts) out += t + "\n";
  return out;
}

TEST(DesignerChecksTest, EachCheckFiresOnItsBrokenGame) {
  struct Case {
    const char* what;
    std::string actions;
    const char* expected;  // part of the one problem reported
  };
  // Each game holds a single mistake. Actions count from 0: in the first case action 0 stops the
  // list, so action 1 is the one that cannot be reached. Where a near match exists, such as
  // "Cions" for "Coins", the suggestion is part of the expected text.
  const Case cases[] = {
      {"an action no path reaches", R"([{"type": "ActionComment", "endAction": "Stop"},
          {"type": "ActionComment", "label": "Orphan"}])",
       "action 1: no path from the first action reaches 'ActionList: Comment' ('Orphan') [unreachable]"},
      {"an ending on a check", R"([{"type": "ActionVarCheck", "variableID": 0, "resultActionFail": "Continue",
          "endAction": "Stop"}, {"type": "ActionComment"}])",
       "its endAction and skipAction are ignored [ignored-field]"},
      {"a run ending with nothing to run", R"([{"type": "ActionComment", "endAction": "RunCutscene"}])",
       "ending 0 runs a list but names none: it ends the list [no-list]"},
      {"a token naming no global", R"([{"type": "ActionComment", "commentText": "[var:Cions] coins"}])",
       "the token '[var:Cions]' names no global variable (did you mean 'Coins'?), so it is shown as written "
       "[token]"},
      {"a token naming no local", R"([{"type": "ActionComment", "commentText": "[localvar:7]"}])",
       "the token '[localvar:7]' names no local variable of the scene"},
      {"a parameter token in a list without parameters",
       R"([{"type": "ActionComment", "commentText": "[param:Who]"}])",
       "'[param:Who]' names a parameter, but the list has none"},
      {"a variable label that does not exist",
       R"([{"type": "ActionVarSet", "variable": "Coin", "intValue": 1}])",
       "names global variable 'Coin' (variable), which does not exist (did you mean 'Coins'?)"},
      {"a skip label that does not exist",
       R"([{"type": "ActionComment", "label": "End"}, {"type": "ActionComment", "endAction": "Skip", "skipAction": "Ende"}])",
       "/actions/1/skipAction: no action of this list has the label 'Ende' (did you mean 'End'?)"},
      {"a mistyped kind", R"([{"type": "ActionWait", "timeToPause": 1}])",
       "unknown type 'ActionWait' (did you mean 'ActionPause (Engine: Wait)'?)"},
      {"a mistyped field", R"([{"type": "ActionPause", "timeToPuase": 1}])",
       "unknown field 'timeToPuase' (did you mean 'timeToPause'?)"},
      {"a mistyped enum name", R"([{"type": "ActionComment", "endAction": "Skipp"}])",
       "'Skipp' is not a ResultAction (Continue, Stop, Skip, RunCutscene) (did you mean 'Skip'?)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> problems = CheckGame(GameWithScript(c.actions));
    // Exactly one problem also means that the mistake sets off no follow-up reports and that the
    // rest of the game raises none. The assertion guards the index below, because it leaves the
    // test when it fails.
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    // A search and not a comparison, since the full text can also carry the file and the place of
    // the problem.
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
  }
}

// A game whose list "Script" runs `script`, beside "Tally", a scene list with the parameters "Coins" (ID 0,
// an Integer) and "Who" (ID 1, a String) (id 2); the asset "Tally", likewise; "FromAsset", a scene list
// that takes its actions from that asset (id 3); and the asset "Relay" (no parameters), whose one action is
// `relay`.
std::map<std::string, std::string> GameSending(const std::string& script,
                                               const std::string& relay = R"({"type": "ActionComment"})") {
  // These are bare fields without outer braces, so the same text fits both into the scene's
  // component and into the asset's root object.
  const std::string parameters = R"("useParameters": true, "parameters": [
      {"label": "Coins", "ID": 0, "parameterType": "Integer"}, {"label": "Who", "ID": 1, "parameterType": "String"}])";
  // The brackets are added here, so callers pass one action, or several parted by commas, without
  // them.
  std::map<std::string, std::string> files = GameWithScript("[" + script + "]");
  // A std::map does not move its elements, so this reference would stay good even when the asset
  // files are added below.
  std::string& scene = files["scenes/Study.json"];
  // The scene text ends in "}]}]}", and the last "]}" closes the object array and the root.
  // Cutting there leaves the Script object complete, so two more objects can follow; the appended
  // text closes array and root again.
  scene.resize(scene.rfind("]}"));
  scene += R"(, {"id": 2, "name": "Tally", "components": [{"type": "Cutscene", )" + parameters + R"(}]},
      {"id": 3, "name": "FromAsset", "components": [{"type": "Cutscene", "source": "AssetFile",
       "assetFile": "actionlists/Tally"}]}]})";
  files["actionlists/Tally.json"] = "{" + parameters + R"(, "actions": []})";
  // The relay asset has no useParameters, so it doubles as a target that takes no parameters.
  files["actionlists/Relay.json"] = R"({"actions": [)" + relay + "]}";
  return files;
}

std::string Sends(const std::string& target, const std::string& entries) {
  // Both arguments are fragments: target is one or more fields without braces, and entries are
  // parameter objects parted by commas, without the array brackets.
  return R"({"type": "ActionRunActionList", )" + target + R"(, "setParameters": true, "localParameters": [)" +
         entries + "]}";
}

// The values a "Run" sends, held against the target it names: a scene list (settled as the scene is
// built), an asset or a scene list that takes its actions from one (settled by the check), from a scene or
// from another asset.
TEST(DesignerChecksTest, SentParametersAreHeldAgainstTheTargetsParameters) {
  // The number refers to the "id" written on an object in GameSending: 2 is the scene list Tally
  // and 3 is FromAsset, which takes its actions from the asset of the same name as the first.
  const std::string toList = R"("actionList": {"$ref": 2})";
  const std::string toAsset = R"("listSource": "AssetFile", "actionListAsset": "actionlists/Tally")";
  const std::string toListOfAsset = R"("actionList": {"$ref": 3})";
  // This entry names its parameter by label and the next one by ID, so both ways of naming are
  // matched in every case that sends the two.
  const std::string coins = R"({"label": "Coins", "parameterType": "Integer", "intValue": 5})";
  const std::string who = R"({"ID": 1, "parameterType": "String", "stringValue": "Ada"})";
  struct Case {
    const char* what;
    std::map<std::string, std::string> files;
    const char* expected;  // part of the one problem reported; empty: none
  };
  // The position in a path is that of the entry sent, not of the parameter: "Gems" stands between
  // the other two, so it is localParameters/1. In the asset case the Script list holds a mere
  // comment and the Relay asset does the sending, so the problem is filed under the asset.
  const Case cases[] = {
      {"every parameter named once, in another order", GameSending(Sends(toList, who + "," + coins)), ""},
      {"a parameter the scene list lacks",
       GameSending(Sends(toList, coins + R"(, {"label": "Gems", "parameterType": "Integer"}, )" + who)),
       "scenes/Study.json: /objects/1/components/0/actions/0/localParameters/1: sends a value for parameter "
       "'Gems', which the list 'Tally' does not have; it is not sent [no-such-parameter]"},
      {"a parameter of the scene list left without a value", GameSending(Sends(toList, coins)),
       "sends no value for parameter 'Who' (ID 1) of the list 'Tally': it keeps its own [unset-parameter]"},
      {"a value of another type for the asset",
       GameSending(Sends(toAsset, R"({"label": "Coins", "parameterType": "String"}, )" + who)),
       "ActionList 'Script', action 0: 'ActionList: Run' the value sent for parameter 'Coins' is of type "
       "String, but the parameter is of type Integer; it is not sent"},
      {"a parameter named twice, for a list of the asset",
       GameSending(Sends(toListOfAsset, coins + "," + coins + "," + who)),
       "sends a second value for parameter 'Coins' of the list 'FromAsset'; only the first is sent "
       "[no-such-parameter]"},
      {"from one asset to another",
       GameSending(R"({"type": "ActionComment"})",
                   Sends(toAsset, coins + R"(, {"ID": 7, "parameterType": "Integer"}, )" + who)),
       "actionlists/Relay.json: /actions/0/localParameters/1: sends a value for parameter ID 7, which the "
       "asset 'Tally' does not have; it is not sent [no-such-parameter]"},
      {"to an asset that takes no parameters",
       GameSending(Sends(R"("listSource": "AssetFile", "actionListAsset": "actionlists/Relay")", coins)),
       "sends 1 value, but the asset 'Relay' takes no parameters (its useParameters is off) "
       "[no-such-parameter]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::vector<std::string> problems = CheckGame(c.files);
    // An empty expectation stands for a game without problems. The continue is needed because
    // there is no first problem to look at.
    if (*c.expected == '\0') {
      EXPECT_TRUE(problems.empty()) << Joined(problems);
      continue;
    }
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
  }
}

TEST(DesignerChecksTest, SilencedCodesAreDroppedAndOthersStay) {
  // Two independent mistakes: the globals have the IDs 0 and 1, so [var:9] names none, and the
  // Stop on action 0 leaves action 1 out of reach.
  const std::string actions = R"([{"type": "ActionComment", "commentText": "[var:9]", "endAction": "Stop"},
      {"type": "ActionComment"}])";
  EXPECT_EQ(CheckGame(GameWithScript(actions)).size(), 2u);
  // Silencing one code must leave the other problem as it was; silencing both, below, leaves an
  // empty report.
  const std::vector<std::string> left = CheckGame(GameWithScript(actions), {"unreachable"});
  ASSERT_EQ(left.size(), 1u) << Joined(left);
  EXPECT_NE(left[0].find("[token]"), std::string::npos);
  EXPECT_TRUE(CheckGame(GameWithScript(actions), {"unreachable", "token"}).empty());
}

TEST(DesignerChecksTest, ScenesOutsideTheBuildListAreCheckedAndReported) {
  // The Script list is empty, so both problems come from the added scene. The build list names
  // Study alone, which leaves Attic outside it.
  std::map<std::string, std::string> files = GameWithScript("[]");
  files["scenes/Attic.json"] =
      R"({"objects": [{"name": "Box", "components": [{"type": "Cutscene", "actions": [
      {"type": "ActionComment", "endAction": "Skip", "skipAction": "Nowhere"}]}]}]})";
  const std::vector<std::string> problems = CheckGame(files);
  // One problem is that the scene never plays, the other its bad skip label: being outside the
  // build list does not spare a scene's content from the checks.
  ASSERT_EQ(problems.size(), 2u) << Joined(problems);
  EXPECT_NE(
      Joined(problems).find("scenes/Attic.json: the scene is not in the build list (scenes/build.json), "
                            "so it never plays [unused-scene]"),
      std::string::npos);
  EXPECT_NE(Joined(problems).find("no action of this list has the label 'Nowhere'"), std::string::npos);
}

TEST(DesignerChecksTest, DuplicateVariableLabelsAndJsonBooleans) {
  std::map<std::string, std::string> files =
      GameWithScript(R"([{"type": "ActionVarSet", "variableID": 0, "boolValue": true}])");
  // This replaces the default variables: ID 0 becomes a Boolean, so that the action's JSON true
  // fits its type, and ID 3 repeats the label. The action names its variable by ID, so the doubled
  // label does not affect it.
  files["managers/VariablesManager.json"] = R"({"vars": [{"id": 0, "label": "Coins", "type": "Boolean"},
                                                         {"id": 3, "label": "Coins", "type": "Integer"}]})";
  const std::vector<std::string> problems = CheckGame(files);
  // A second problem here would mean that true was refused as the value of a Boolean variable.
  ASSERT_EQ(problems.size(), 1u) << Joined(problems) << "a JSON true is a BoolValue";
  EXPECT_NE(problems[0].find("the global variables 0 and 3 have the same label 'Coins'"), std::string::npos);
}

TEST(DesignerChecksTest, RecordLabelsThatClashOrReadAsIDsAreErrorsAndTheScriptNamesLinesByLabel) {
  // The first action names an existing label and must stay unreported. The second has a misspelt
  // token, a correct one and a misspelt lineID, so good and bad names are told apart within one
  // action.
  std::map<std::string, std::string> files = GameWithScript(
      R"([{"type": "ActionSpeech", "messageText": "Locked.", "lineID": "DoorLocked"},
          {"type": "ActionSpeech", "messageText": "Rain. [line:DoorLockd] [line:DoorLocked]", "lineID": "Rian"}])");
  // The default References.json names just the variables manager; without these entries the speech
  // and cursor files below would not belong to the game.
  files["References.json"] = R"({"variablesManager": "managers/VariablesManager",
                                 "speechManager": "managers/SpeechManager", "cursorManager": "managers/CursorManager"})";
  // The lines hold two kinds of bad label: "DoorLocked" is used twice, and "40" is all digits and
  // so reads like an ID.
  files["managers/SpeechManager.json"] = R"({"lines": [
      {"lineID": 1, "label": "DoorLocked", "text": "Locked."}, {"lineID": 2, "label": "DoorLocked", "text": "Rain."},
      {"lineID": 3, "label": "40", "text": "Forty."}]})";
  // "Rain" resembles the text of the second line but is no line's label, so the cursor's reference
  // must fail: lines are found by ID or label, not by what they say.
  files["managers/CursorManager.json"] = R"({"cursorIcons": [{"id": 0, "label": "Use", "lineID": "Rain"}]})";
  const std::string problems = Joined(CheckGame(files));
  // The expected texts are looked for in the joined report, so this list fixes neither their order
  // nor the total number of problems.
  for (const char* expected :
       {"managers/SpeechManager.json: /lines/1/label: the speech line label 'DoorLocked' is also lines/0's",
        "managers/SpeechManager.json: /lines/2/label: the speech line label '40' is all digits",
        "managers/CursorManager.json: /cursorIcons/0/lineID: no speech line has the label 'Rain'",
        "/actions/1/lineID: no speech line has the label 'Rian'",
        "the token '[line:DoorLockd]' names no speech line (did you mean 'DoorLocked'?)"})
    EXPECT_NE(problems.find(expected), std::string::npos) << expected << " in\n" << problems;
  // A name that exists must not be reported, even though its label is shared by two lines; the
  // clash is reported at the label itself, not at its uses.
  EXPECT_EQ(problems.find("/actions/0/lineID"), std::string::npos) << problems;
  EXPECT_EQ(problems.find("[line:DoorLocked]"), std::string::npos) << problems;
}

TEST(DesignerChecksTest, EachKindWithoutEffectYetGetsOneNoteListingItsUses) {
  // Camera is used at actions 0 and 2 and the shake at action 1. With the shake in the asset below
  // that makes four uses of two kinds, which must give two notes and not four.
  std::map<std::string, std::string> files = GameWithScript(
      R"([{"type": "ActionCamera"}, {"type": "ActionCameraShake"}, {"type": "ActionCamera"}])");
  files["actionlists/Tremor.json"] =
      R"({"actions": [{"type": "ActionComment"}, {"type": "ActionCameraShake"}]})";
  const std::vector<std::string> problems = CheckGame(files);
  // The whole report is compared, so the order of the notes and of the uses within a note counts
  // too. Each note is filed under the first use it lists: the shake's is the asset's action 1,
  // ahead of the one in the scene.
  EXPECT_EQ(
      problems,
      (std::vector<std::string>{
          "scenes/Study.json: ActionCamera ('Camera: Switch') has no effect yet: the part of the game it "
          "acts "
          "on is still to come; used 2 times: scenes/Study.json ActionList 'Script', action 0; "
          "scenes/Study.json ActionList 'Script', action 2 [no-effect-yet]",
          "actionlists/Tremor.json: /actions/1: ActionCameraShake ('Camera: Shake') has no effect yet: the "
          "part of the game it acts on is still to come; used 2 times: actionlists/Tremor.json action 1; "
          "scenes/Study.json ActionList 'Script', action 1 [no-effect-yet]"}))
      << Joined(problems);
  // Both notes share one code, so silencing it empties the report.
  EXPECT_TRUE(CheckGame(files, {"no-effect-yet"}).empty());
}

TEST(DesignerChecksTest, FieldsTheSourceSettingIgnoresAreWarnedOf) {
  struct Case {
    const char* what;
    std::string components;
    const char* expected;
  };
  // Each case fills in a field that belongs to the other source. The first and third leave the
  // source out and are still told that it is InScene, which is thus the default. The second and
  // fourth set AssetFile and also name the asset, so the ignored field is their only mistake.
  const Case cases[] = {
      {"a start asset for settings that run scene lists",
       R"([{"type": "SceneSettings", "actionListAssetOnStart": "actionlists/Intro"}])",
       "object 'Engine': SceneSettings' actionListAssetOnStart is ignored: its actionListSource is InScene, "
       "so "
       "it runs scene lists [ignored-field]"},
      {"a start list for settings that run assets",
       R"([{"type": "SceneSettings", "actionListSource": "AssetFile", "actionListAssetOnStart": "actionlists/Intro",
           "cutsceneOnStart": {"$ref": "list"}}, {"type": "Cutscene", "id": "list"}])",
       "SceneSettings' cutsceneOnStart is ignored: its actionListSource is AssetFile, so it runs assets"},
      {"an asset on a list that runs its own actions",
       R"([{"type": "Cutscene", "assetFile": "actionlists/Intro"}])",
       "ActionList's assetFile is ignored: its source is InScene, so it runs its own actions "
       "[ignored-field]"},
      {"own actions on a list that runs an asset",
       R"([{"type": "Cutscene", "source": "AssetFile", "assetFile": "actionlists/Intro",
           "actions": [{"type": "ActionComment"}]}])",
       "ActionList's own actions are ignored: its source is AssetFile, so it runs its asset [ignored-field]"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::map<std::string, std::string> files = GameWithScript("[]");
    // The asset is written for every case, so that naming it is not a mistake of its own.
    files["actionlists/Intro.json"] = R"({"actions": [{"type": "ActionComment"}]})";
    // This replaces the whole scene, so the default Vars and Script objects are gone and Engine is
    // the only object. The case supplies the complete component array, brackets included.
    files["scenes/Study.json"] = R"({"objects": [{"name": "Engine", "components": )" + c.components + "}]}";
    const std::vector<std::string> problems = CheckGame(files);
    // The field that is in use must raise nothing, so a single problem is left: the one about the
    // ignored field.
    ASSERT_EQ(problems.size(), 1u) << Joined(problems);
    EXPECT_NE(problems[0].find(c.expected), std::string::npos) << problems[0];
  }
}

}  // namespace
}  // namespace PX
