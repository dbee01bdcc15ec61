/*
 * Runs the framework's data checks over small game folders and holds the reported problems to
 * expected texts. The tests share one course: write JSON into a TempDir, open it as GameData in
 * Check mode, call RunFrameworkChecks, then read the data's report, which has nothing to show for
 * these checks until they have run. Where a test compares a whole list from Problems, a missing,
 * extra or reordered problem fails it. Where it searches for parts of a text, further problems go
 * unnoticed unless a count or a negative search rules them out.
 */
#include "px/FrameworkDataCheck.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "platform/world/TypeRegistry.h"
#include "support/TempDir.h"

namespace PX {
namespace {

using Platform::DataProblem;

// Picks the texts of one severity and keeps the report's order. The cast lets Report() be called
// through the const reference; the GameData objects passed in are non-const locals, which keeps
// that well defined.
std::vector<std::string> Problems(const Platform::GameData& data, DataProblem::Severity severity) {
  std::vector<std::string> texts;
  for (const DataProblem& problem : const_cast<Platform::GameData&>(data).Report().Problems())
    if (problem.severity == severity) texts.push_back(problem.Text());
  return texts;
}

// What pxtool check runs over a game's data, every type registered.
void RunFrameworkChecks(Platform::GameData& data) {
  // The registry belongs to the current Runtime, not to the test. Types go into it before the
  // DataCheck is built on it, and the framework's checks are added before Run, or the run would go
  // by without them.
  Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
  RegisterAllGameTypes(types);
  Platform::DataCheck check(data, types);
  AddFrameworkDataChecks(check);
  check.Run();
}

// Door and Desk share constant ID 4, which makes one problem naming both. Lamp's ConstantID gives
// no value, which reads as 0 and counts as not set.
TEST(FrameworkDataCheck, ReportsManagersAndConstantIDs) {
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"settingsManager": "managers/Settings", "menuManager": "managers/Gone"})");
  dir.Write("managers/Settings.json", R"({"movementMethod": "Teleport", "colour": 1})");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Door", "components": [{"type": "ConstantID", "constantID": 4}]},
      {"name": "Desk", "components": [{"type": "ConstantID", "constantID": 4}]},
      {"name": "Lamp", "components": [{"type": "ConstantID"}]}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  std::vector<std::string> texts;
  for (const auto& p : data.Report().Problems()) texts.push_back(p.Text());
  const char* expected[] = {
      "References.json: /menuManager: missing asset 'managers/Gone'",
      "managers/Settings.json: /movementMethod: 'Teleport' is not a MovementMethod",
      "managers/Settings.json: /colour: unknown field 'colour'",
      "scenes/Study.json: object 'Lamp' has a ConstantID with constant ID 0 (not set)",
      "scenes/Study.json: constant ID 4 is used 2 times ('Door', 'Desk')",
  };
  for (const char* e : expected) {
    bool found = false;
    for (const auto& t : texts) found |= t.find(e) != std::string::npos;
    EXPECT_TRUE(found) << "missing: " << e;
  }
  // The exact count catches an extra error that the search above would pass over.
  EXPECT_EQ(data.Report().ErrorCount(), 5);
}

// Skip targets are indexes into the list itself, counted from 0. Bad.json has 2 actions, so its
// skip to 1 passes and its skip to -3 is warned of; the scene's list has 1 action, so a skip to 5
// is outside. ActionDanceAJig is not a known type, yet it still counts towards the 2.
TEST(FrameworkDataCheckTest, ActionListsMustReadAndTheirSkipsStayInside) {
  PX::Test::TempDir dir;
  dir.Write("References.json", "{}");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  dir.Write("scenes/Study.json", R"({"objects": [{"name": "Script", "components": [
      {"type": "Cutscene", "actions": [{"type": "ActionComment", "endAction": "Skip", "skipAction": 5}]}]}]})");
  dir.Write("actionlists/Good.json", R"({"actions": [
      {"type": "ActionPause", "timeToPause": 1, "endAction": "Skip", "skipAction": 1},
      {"type": "ActionComment", "commentText": "fine"}]})");
  dir.Write("actionlists/Bad.json", R"({"actions": [
      {"type": "ActionParallel", "endings": [{"resultAction": "Skip", "skipAction": 1}, {"resultAction": "Skip", "skipAction": -3}]},
      {"type": "ActionDanceAJig"}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  const std::vector<std::string> errors = Problems(data, DataProblem::Severity::Error);
  // An ASSERT stops the test here, since the next line reads errors[0] and an empty vector has
  // none.
  ASSERT_EQ(errors.size(), 1u);
  // rfind from position 0 finds the text at the very start or not at all, which makes it a prefix
  // test. The place is held, while the wording after it stays free.
  EXPECT_EQ(errors[0].rfind("actionlists/Bad.json: /actions/1/type: ", 0), 0u) << errors[0];
  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Warning),
      (std::vector<std::string>{
          "actionlists/Bad.json: /actions/0: skips to action -3, outside the list of 2 actions: running it "
          "ends the list there [skip-outside]",
          "scenes/Study.json: ActionList 'Script', action 0: skips to action 5, outside the list of 1 "
          "actions: running it ends the list there [skip-outside]"}));
}

// Variables that actions name must exist: globals in the variables manager, locals in the scene's own
// set; an asset's locals belong to whichever scene runs it, and an ID given by a parameter is settled later.
TEST(FrameworkDataCheckTest, VariablesThatActionsNameMustExist) {
  // The globals are 0 and 4, the scene's local is 2. So the scene's actions 1 and 2 fail, with
  // global 7 and local 3, while global 4 and local 2 pass. Variable 9 does not exist either, but
  // parameterID 0 counts as a parameter, so no error comes. In the asset, global 5 fails and local
  // 30 is let through.
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"variablesManager": "managers/Variables"})");
  dir.Write("managers/Variables.json",
            R"({"vars": [{"id": 0, "type": "Integer"}, {"id": 4, "type": "String"}]})");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Engine", "components": [{"type": "LocalVariables", "localVars": [{"id": 2, "type": "Boolean"}]}]},
      {"name": "Script", "components": [{"type": "Cutscene", "actions": [
          {"type": "ActionVarSet", "variableID": 4, "stringValue": "fine"},
          {"type": "ActionVarSet", "variableID": 7, "intValue": 1},
          {"type": "ActionVarCheck", "location": "Local", "variableID": 3},
          {"type": "ActionVarCheck", "location": "Local", "variableID": 2},
          {"type": "ActionVarSet", "variableID": 9, "parameterID": 0}]}]}]})");
  dir.Write("actionlists/Clues.json", R"({"actions": [
      {"type": "ActionVarCopy", "fromVariableID": 0, "toVariableID": 5},
      {"type": "ActionVarSet", "location": "Local", "variableID": 30}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Error),
      (std::vector<std::string>{
          "actionlists/Clues.json: /actions/0: 'Variable: Copy' names global variable 5 (toVariableID), "
          "which does not exist",
          "scenes/Study.json: ActionList 'Script', action 1: 'Variable: Set' names global variable 7 "
          "(variableID), which does not exist",
          "scenes/Study.json: ActionList 'Script', action 2: 'Variable: Check' names local variable 3 "
          "(variableID), which does not exist"}));
}

// The actions manager lists kinds, and names the default one, by class name.
TEST(FrameworkDataCheckTest, TheActionsManagerNamesOnlyKindsOfAction) {
  // ActionWiat must stay a name that no action has, or the last expected error goes away. Entries
  // of AllActions are reported by index, so ActionPause at 0 passes and the problem stands at 1.
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"actionsManager": "managers/Actions"})");
  dir.Write("managers/Actions.json", R"({"defaultClassName": "ActionWiat", "AllActions": [
      {"fileName": "ActionPause"}, {"fileName": "ActionDanceAJig"}]})");
  dir.Write("scenes/build.json", R"({"scenes": []})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  EXPECT_EQ(Problems(data, DataProblem::Severity::Error),
            (std::vector<std::string>{
                "managers/Actions.json: /AllActions/1/fileName: 'ActionDanceAJig' is not a kind of action",
                "managers/Actions.json: /defaultClassName: the default kind 'ActionWiat' is not a kind of "
                "action"}));
}

// The scenes that actions change to must be in the build list.
TEST(FrameworkDataCheckTest, ScenesThatActionsChangeToMustBeBuilt) {
  // A build list of 2 scenes allows the numbers 0 and 1, so 1 passes and 2 fails. Names are held
  // against the same list: Hall passes, Cellar and Attic fail.
  PX::Test::TempDir dir;
  dir.Write("References.json", "{}");
  dir.Write("scenes/build.json", R"({"scenes": ["Study", "Hall"]})");
  dir.Write("scenes/Study.json", R"({"objects": []})");
  dir.Write("scenes/Hall.json", R"({"objects": []})");
  // Several actions here must stay silent: number -1; the name '[var:3]', which holds a token and
  // not a plain scene name; number 9, which gives way to parameter 0; and number 7, because
  // ResetScene is not held to a scene number. Taking one of them as a plain target would add an
  // error to the exact list below.
  dir.Write("actionlists/Travel.json", R"({"actions": [
      {"type": "ActionScene", "sceneNumber": 1},
      {"type": "ActionScene", "sceneNumber": 2},
      {"type": "ActionScene", "sceneNumber": -1},
      {"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Hall"},
      {"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "Cellar"},
      {"type": "ActionScene", "chooseSceneBy": "Name", "sceneName": "[var:3]"},
      {"type": "ActionScene", "sceneNumber": 9, "sceneNumberParameterID": 0},
      {"type": "ActionEndGame", "endGameType": "RestartGame", "chooseSceneBy": "Name", "sceneName": "Attic"},
      {"type": "ActionEndGame", "endGameType": "ResetScene", "sceneNumber": 7}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Error),
      (std::vector<std::string>{
          "actionlists/Travel.json: /actions/1: 'Scene: Switch' names scene number 2 (the scene to switch "
          "to), but the build list has 2 scenes (0 to 1)",
          "actionlists/Travel.json: /actions/4: 'Scene: Switch' names the scene 'Cellar' (the scene to "
          "switch to), which is not in the build list",
          "actionlists/Travel.json: /actions/7: 'Engine: End game' names the scene 'Attic' (the scene to "
          "restart in), which is not in the build list"}));
}

// Lists that actions aim at must be named, and a scene list named by constant ID must be in its scene.
TEST(FrameworkDataCheckTest, ListsThatActionsAimAtMustBeNamed) {
  PX::Test::TempDir dir;
  dir.Write("References.json", "{}");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  // Constant ID 8 sits on Other beside a Cutscene, so action 1 finds its list; ID 9 is on no
  // object, so action 2 is an error. Actions 0 and 3 name nothing at all, which is a warning
  // worded for their source, a scene list or an asset. Action 4 asks about its own skipping and
  // needs no list.
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Other", "components": [{"type": "Cutscene"}, {"type": "ConstantID", "constantID": 8}]},
      {"name": "Script", "components": [{"type": "Cutscene", "actions": [
          {"type": "ActionRunActionList"},
          {"type": "ActionStopActionList", "actionListConstantID": 8},
          {"type": "ActionCheckActionList", "actionListConstantID": 9},
          {"type": "ActionPauseActionList", "listSource": "AssetFile"},
          {"type": "ActionCheckActionList", "checkSelfSkipping": true},
          {"type": "ActionParamSet"}]}]}]})");
  // Runner must draw no report: it names itself as an asset, takes a list from parameter 0, and
  // stops constant ID 99, which cannot be settled without knowing the scene that runs it.
  dir.Write("actionlists/Runner.json", R"({"actions": [
      {"type": "ActionRunActionList", "listSource": "AssetFile", "actionListAsset": "actionlists/Runner"},
      {"type": "ActionRunActionList", "listSource": "AssetFile", "actionListAssetParameterID": 0},
      {"type": "ActionStopActionList", "actionListConstantID": 99}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Error),
      (std::vector<std::string>{"scenes/Study.json: ActionList 'Script', action 2: 'ActionList: Check "
                                "running' names the list with constant ID 9, which is not in the scene"}));
  EXPECT_EQ(Problems(data, DataProblem::Severity::Warning),
            (std::vector<std::string>{
                "scenes/Study.json: ActionList 'Script', action 0: 'ActionList: Run' names no action list "
                "[no-list]",
                "scenes/Study.json: ActionList 'Script', action 3: 'ActionList: Pause or resume' names no "
                "action-list asset [no-list]"}))
      << "an asset's list named by constant ID is found in whichever scene runs it";
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

// A loop of linked lists that never waits runs without end; one that waits somewhere may be a game loop.
TEST(FrameworkDataCheckTest, ALoopOfLinkedListsThatNeverWaitIsWarnedOf) {
  PX::Test::TempDir dir;
  dir.Write("References.json", "{}");
  // A format for snprintf: its one %s takes the name of the next list, and any further percent
  // sign added to the JSON would have to be doubled.
  const char* instant =
      R"({"type": "ActionComment", "endAction": "RunCutscene", "linkedAsset": "actionlists/%s"})";
  // Builds a list that runs first and then the instant action that links to next. The text of
  // first is pasted in as it stands, so it is either empty or ends with the comma that the array
  // needs between two actions.
  auto list = [&](const char* first, const char* next) {
    // The filled text stays under 100 characters for the names used here. snprintf would cut a
    // longer one to fit, leaving broken JSON.
    char text[512];
    std::snprintf(text, sizeof text, instant, next);
    return std::string(R"({"actions": [)") + first + text + "]}";
  };
  // A links to B and B back to A, which is one loop and gives one warning, filed under A and
  // written out until A comes round again. Self is the shortest loop, one list long. Waits links
  // to itself as well, but its pause keeps the loop from being all instant, so it is not reported.
  dir.Write("actionlists/A.json", list("", "B"));
  dir.Write("actionlists/B.json", list("", "A"));
  dir.Write("actionlists/Self.json", list("", "Self"));
  dir.Write("actionlists/Waits.json", list(R"({"type": "ActionPause", "timeToPause": 1},)", "Waits"));
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);
  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Warning),
      (std::vector<std::string>{
          "actionlists/A.json: a loop of linked lists whose actions are all instant: actionlists/A.json "
          "-> actionlists/B.json -> actionlists/A.json; it runs without end, 1000 steps a frame "
          "[instant-loop]",
          "actionlists/Self.json: a loop of linked lists whose actions are all instant: "
          "actionlists/Self.json -> actionlists/Self.json; it runs without end, 1000 steps a frame "
          "[instant-loop]"}));
}

// input.json defines Clue alone. The first active input passes; the second repeats ID 1, which is
// an error, and names Hint, which is a warning. The error is filed under the later entry and
// points back to index 0. An inputName inside an action is held against the same file, hence the
// warning for Peek.
TEST(FrameworkDataCheckTest, ActiveInputsNeedTheirOwnIDsAndDefinedNames) {
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"settingsManager": "managers/Settings"})");
  dir.Write("managers/Settings.json", R"({"activeInputs": [{"ID": 1, "inputName": "Clue"},
      {"ID": 1, "inputName": "Hint"}]})");
  dir.Write("input.json", R"([{"name": "Clue", "positive": ["C"]}])");
  dir.Write("actionlists/Peek.json", R"({"actions": [{"type": "ActionInputCheck", "inputName": "Peek"}]})");
  dir.Write("scenes/build.json", R"({"scenes": []})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);
  EXPECT_EQ(Problems(data, DataProblem::Severity::Error),
            (std::vector<std::string>{"managers/Settings.json: /activeInputs/1/ID: active input ID 1 is "
                                      "already used by active input 0"}));
  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Warning),
      (std::vector<std::string>{
          "managers/Settings.json: /activeInputs/1/inputName: 'Hint' is not defined in input.json "
          "[input-name]",
          "actionlists/Peek.json: /actions/0/inputName: 'Peek' is not defined in input.json [input-name]"}));
}

// In a PolygonCollider2D the first path is the outline and the later ones are holes, so the
// two-point path at index 1 is called hole path 1. The first Skip keeps its name although its
// binding 'Esc' is unknown, so the second Skip is the one dropped.
TEST(FrameworkDataCheckTest, InputNamesAndColliderPathsAreChecked) {
  PX::Test::TempDir dir;
  dir.Write("References.json", "{}");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Rug", "components": [{"type": "PolygonCollider2D",
        "paths": [[[0, 0], [4, 0], [4, 4]], [[1, 1], [2, 2]]]}]}]})");
  dir.Write("input.json", R"([{"name": "Skip", "positive": ["Esc"]}, {"name": "Skip"}])");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);
  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Error),
      (std::vector<std::string>{
          "scenes/Study.json: PolygonCollider2D on 'Rug': hole path 1 has fewer than 3 points; the path is "
          "ignored",
          "input.json: /0/positive/0: unknown binding 'Esc'",
          "input.json: /1/name: the name 'Skip' is already defined; this one is dropped"}));
}

TEST(FrameworkDataCheckTest, SpeechLinesAndTheActionsThatSpeakThem) {
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"speechManager": "managers/Speech"})");
  dir.Write("managers/Speech.json",
            R"({"languages": ["EN", "CH"], "languageCodes": ["en", "zh-Hans"], "lines": [
      {"lineID": 1, "text": "Hm…[wait:1] no.", "translationText": ["嗯……看来不是。"]},
      {"lineID": 1, "text": "Again.", "translationText": ["又来。"]},
      {"lineID": 2, "text": "Not yet translated."},
      {"lineID": 3, "text": "<b>Bold [wait:2", "translationText": ["<b>粗</b>[wait:2]"]},
      {"lineID": 4, "text": "Old \uE000 glyph", "translationText": ["旧"]}]})");
  dir.Write("scenes/build.json", R"({"scenes": []})");
  dir.Write("actionlists/Lines.json", R"({"actions": [
      {"type": "ActionSpeech", "messageText": "Hm…[wait:1] no.", "lineID": 1},
      {"type": "ActionSpeech", "messageText": "Changed since.", "lineID": 2},
      {"type": "ActionSpeech", "messageText": "Gone.", "lineID": 40}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);
  // A reused line ID is the one error; differences in text and translation are warnings. The later
  // entry is blamed, and the first use is given by its place.
  EXPECT_EQ(Problems(data, DataProblem::Severity::Error),
            (std::vector<std::string>{
                "managers/Speech.json: /lines/1/lineID: line ID 1 is used again (first at /lines/0)"}));
  const std::vector<std::string> expected = {
      "managers/Speech.json: /lines/0/translationText/0: line 1: the CH text's tokens differ from the "
      "original's",
      "managers/Speech.json: /lines/2/translationText/0: line 2 has no CH text yet",
      "managers/Speech.json: /lines/3/text: line 3: the token '[wait:2' has no closing ']'",
      "managers/Speech.json: /lines/4/text: line 4: no font of the game shows U+E000",
      "actionlists/Lines.json: /actions/1/messageText: the text no longer matches line 2",
      "actionlists/Lines.json: /actions/2/lineID: line ID 40 is not in the speech manager",
  };
  std::vector<std::string> warnings = Problems(data, DataProblem::Severity::Warning);
  for (const std::string& e : expected) {
    bool found = false;
    for (const std::string& w : warnings) found |= w.find(e) != std::string::npos;
    EXPECT_TRUE(found) << e << "\nin:\n" << ::testing::PrintToString(warnings);
  }
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

// Mine.ttf holds plain text and still draws no error, since the check asks whether the file is
// there. DejaVuSans.ttf is not in the folder, so the test needs the system's fonts to have it. The
// third path climbs out of the data folder and is reported as written.
TEST(FrameworkDataCheck, ReportsFontFilesThatAreNowhere) {
  PX::Test::TempDir dir;
  dir.Write("scenes/build.json", R"({"scenes": []})");
  dir.Write("fonts/Mine.ttf", "not really a font, but there");
  dir.Write("fonts/FontSets.json", R"({"fontSets": [{"name": "Default", "faces": [
      {"file": "fonts/Mine.ttf"},
      {"file": "DejaVuSans.ttf", "boldFile": "NoSuchBold.ttf"},
      {"file": "../../etc/NoSuchFont.ttf"}]}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);
  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Error),
      (std::vector<std::string>{
          "fonts/FontSets.json: /fontSets/0/faces/1/boldFile: font file 'NoSuchBold.ttf' is not in the data "
          "folder or the system's fonts",
          "fonts/FontSets.json: /fontSets/0/faces/2/file: font file '../../etc/NoSuchFont.ttf' is not in the "
          "data folder or the system's fonts"}));
}

TEST(FrameworkDataCheckTest, HotspotsTheCursorCannotFindOrThatNameMissingIconsAreReported) {
  PX::Test::TempDir dir;
  dir.Write("References.json",
            R"({"settingsManager": "managers/Settings", "cursorManager": "managers/Cursor"})");
  dir.Write("managers/Settings.json", R"({"hotspotIconDisplay": "OnlyWhenFlashing"})");
  // The cursor manager has one icon, with id 1, so lookCursor_ID 4 and the button's iconID 9 point
  // to nothing, while iconID 1 is found.
  dir.Write("managers/Cursor.json", R"({"lookCursor_ID": 4, "cursorIcons": [{"id": 1, "label": "Use"}]})");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  // Painting has a Hotspot and nothing else, so it lacks a collider and a highlight, and it fills
  // in useButton next to useButtons. Rug has a collider without a hotspot and is warned of; Floor
  // differs by isTrigger, which spares it. Desk has all the parts. A $ref names an object by its
  // id, not by its place in the array.
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Painting", "components": [{"type": "Hotspot", "provideLookInteraction": true,
                                            "useButtons": [{"iconID": 1}, {"iconID": 9}],
                                            "useButton": {"isBlocking": true}}]},
      {"name": "Rug", "components": [{"type": "BoxCollider2D"}]},
      {"name": "Floor", "components": [{"type": "BoxCollider2D", "isTrigger": true}]},
      {"id": 3, "name": "Desk", "components": [{"type": "BoxCollider2D"}, {"type": "Highlight"},
                                    {"type": "Hotspot", "highlight": {"$ref": 3},
                                     "lookButton": {"interaction": {"$ref": 4}}}]},
      {"id": 4, "name": "Script", "components": [{"type": "Cutscene", "actions": [
          {"type": "ActionRename", "newName": "Nothing"},
          {"type": "ActionHotspotEnable", "hotspot": {"$ref": 3}}]}]}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  const std::vector<std::string> warnings = Problems(data, DataProblem::Severity::Warning);
  const std::vector<std::string> errors = Problems(data, DataProblem::Severity::Error);
  auto has = [](const std::vector<std::string>& texts, const std::string& part) {
    for (const auto& t : texts)
      if (t.find(part) != std::string::npos) return true;
    return false;
  };
  const char* expectedWarnings[] = {
      "Hotspot 'Painting' has no 2D collider on its object, so the cursor never finds it [hotspot-collider]",
      "Hotspot 'Painting': use button 1 names cursor icon 9, which the cursor manager does not have",
      "Hotspot 'Painting' can be examined, but the cursor manager's lookCursor_ID 4 names no cursor icon",
      "Hotspot 'Painting' has no highlight, but its icon shows only with one",
      "Hotspot 'Painting' fills in the old single useButton",
      "object 'Rug' has a collider on the hotspot layer 'Default' but no hotspot",
  };
  for (const char* e : expectedWarnings) EXPECT_TRUE(has(warnings, e)) << "missing: " << e;
  EXPECT_FALSE(has(warnings, "'Floor'")) << "a trigger hides nothing";
  EXPECT_FALSE(has(warnings, "Hotspot 'Desk'"));
  EXPECT_TRUE(has(errors, "ActionList 'Script', action 0 ('Hotspot: Rename'): names no hotspot"));
  // Action 1 names Desk, which has a Hotspot, so no error may speak of it; action 0 gives a new
  // name but no hotspot.
  EXPECT_FALSE(has(errors, "action 1"));
  // A button's interaction must be an Interaction list, not a cutscene.
  EXPECT_TRUE(has(errors, "/objects/3/components/2/lookButton/interaction"))
      << ::testing::PrintToString(errors);
}

// The objects hotspot, highlight and container kinds name by constant ID, and the scripts a hotspot's buttons
// name, are held against the data at their places.
TEST(FrameworkDataCheckTest, KindsNamingObjectsByConstantIDAndButtonsNamingScriptsAreHeldToTheData) {
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"settingsManager": "managers/Settings"})");
  dir.Write("managers/Settings.json", "{}");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  // Desk, Door and Drawer have the constant IDs 5, 6 and 7, and no object has 8 or 9. An ID can
  // therefore fail in two ways: nothing has it, or the object that has it lacks the component the
  // action works on, as Door lacks a Hotspot.
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Desk", "components": [{"type": "ConstantID", "constantID": 5}, {"type": "BoxCollider2D"},
          {"type": "Highlight"}, {"type": "Hotspot", "interactionSource": "AssetFile",
           "useButtons": [{"assetFile": "actionlists/Gone"}], "lookButton": {"assetFile": "actionlists/Lost"}}]},
      {"name": "Door", "components": [{"type": "ConstantID", "constantID": 6}]},
      {"name": "Drawer", "components": [{"type": "ConstantID", "constantID": 7}, {"type": "Container"}]},
      {"name": "Script", "components": [{"type": "Cutscene", "useParameters": true,
       "parameters": [{"label": "Target", "ID": 0, "parameterType": "SceneObject"}],
       "actions": [
          {"type": "ActionRename", "constantID": 5, "newName": "Writing desk"},
          {"type": "ActionRename", "constantID": 6, "newName": "Door"},
          {"type": "ActionHotspotEnable", "constantID": 9},
          {"type": "ActionHighlight", "constantID": 6},
          {"type": "ActionInteraction", "constantID": 8, "parameterID": 0},
          {"type": "ActionContainerOpen", "constantID": 7},
          {"type": "ActionContainerOpen"},
          {"type": "ActionContainerCheck", "constantID": 5}]}]}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);

  const std::vector<std::string> errors = Problems(data, DataProblem::Severity::Error);
  auto has = [&](const std::string& part) {
    for (const auto& e : errors)
      if (e.find(part) != std::string::npos) return true;
    return false;
  };
  const std::string list = "scenes/Study.json: ActionList 'Script', action ";
  // With interactionSource set to AssetFile the buttons name their scripts as assets. The Hotspot
  // is the fourth component of the first object, hence /objects/0/components/3.
  const char* expected[] = {
      "/objects/0/components/3/useButtons/0/assetFile: missing asset 'actionlists/Gone'",
      "/objects/0/components/3/lookButton/assetFile: missing asset 'actionlists/Lost'",
  };
  for (const char* e : expected) EXPECT_TRUE(has(e)) << "missing: " << e;
  struct Case {
    int action;
    const char* problem;  // empty: none
  };
  // Case 4 names constant ID 8, which no object has, and must still draw no error. Case 6 gives no
  // ID, which reads as 0 and is reported as naming nothing, not as an object missing from the
  // scene.
  const Case cases[] = {
      {0, ""},
      {1, "names the object with constant ID 6 (constantID), 'Door', which has no Hotspot"},
      {2, "names the object with constant ID 9 (constantID), which is not in the scene"},
      {3, "names the object with constant ID 6 (constantID), 'Door', which has no Highlight"},
      {4, ""},  // found by its parameter while running
      {5, ""},
      {6, "names no Container (constantID is 0)"},
      {7, "names the object with constant ID 5 (constantID), 'Desk', which has no Container"},
  };
  for (const Case& c : cases) {
    // The colon and space after the number keep action 1 from matching action 10 or higher.
    const std::string prefix = list + std::to_string(c.action) + ": ";
    // For an empty problem, find returns 0, which is not npos, so an error with this prefix
    // matches whatever it says.
    const auto found = std::find_if(errors.begin(), errors.end(), [&](const std::string& e) {
      return e.rfind(prefix, 0) == 0 && e.find(c.problem) != std::string::npos;
    });
    // One comparison covers both kinds of case: with a problem text the error must be there, and
    // with an empty one no error may start with the prefix.
    EXPECT_EQ(found != errors.end(), *c.problem != '\0') << prefix << c.problem;
  }
}

}  // namespace
}  // namespace PX

namespace PX {
namespace {

// A hole that crosses itself is an error; the other geometry, speed and accuracy problems are
// warnings. The two accuracies, 1.25 and 1.2, lie just above the range 0 to 1.
TEST(WalkingDataCheck, ReportsBadWalkableAreasCharactersAndSettings) {
  PX::Test::TempDir dir;
  dir.Write("References.json", R"({"settingsManager": "managers/Settings"})");
  dir.Write("managers/Settings.json", R"({"movementMethod": "PointAndClick", "destinationAccuracy": 1.2})");
  dir.Write("scenes/build.json", R"({"scenes": ["Study", "Hall"]})");
  // Path 0 is the outline, a square from 0 to 10, and hole numbers in the messages are path
  // indexes. Hole 1 runs along both diagonals of its square and meets itself at (2, 2). Hole 2
  // reaches x = 12, past the edge at 10. Holes 3 and 4 meet at (4, 5.5), where the right side of
  // one crosses the lower side of the other.
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Engine", "components": [{"type": "SceneSettings", "navMesh": {"$ref": 1}}]},
      {"id": 1, "name": "Floor", "components": [
        {"type": "PolygonCollider2D", "paths": [[[0, 0], [10, 0], [10, 10], [0, 10]],
          [[1, 1], [3, 3], [3, 1], [1, 3]], [[8, 8], [12, 8], [12, 9], [8, 9]], [[2, 5], [4, 5], [4, 6]],
          [[3, 5.5], [5, 5.5], [5, 7]]]},
        {"type": "NavigationMesh", "accuracy": 1.25}]},
      {"name": "Walker", "components": [{"type": "Char", "walkSpeedScale": 0, "turnSpeed": 0}]}]})");
  // Hall's SceneSettings has no navMesh, while Study's points to Floor. The last two expectations
  // need both scenes, to show that the warning goes to the right one.
  dir.Write("scenes/Hall.json",
            R"({"objects": [{"name": "Engine", "components": [{"type": "SceneSettings"}]}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);
  const std::vector<std::string> errors = Problems(data, DataProblem::Severity::Error);
  const std::vector<std::string> warnings = Problems(data, DataProblem::Severity::Warning);
  auto has = [](const std::vector<std::string>& texts, const std::string& text) {
    for (const auto& t : texts)
      if (t.find(text) != std::string::npos) return true;
    return false;
  };
  EXPECT_TRUE(has(errors, "walkable area 'Floor', hole 1 crosses itself"))
      << ::testing::PrintToString(errors);
  EXPECT_TRUE(has(warnings, "hole 2 crosses or lies outside the outline"));
  EXPECT_TRUE(has(warnings, "holes 3 and 4 cross"));
  EXPECT_TRUE(has(warnings, "accuracy 1.25 outside 0..1"));
  EXPECT_TRUE(has(warnings, "character 'Walker' has walkSpeedScale 0: it cannot move"));
  EXPECT_TRUE(has(warnings, "character 'Walker' has turnSpeed 0"));
  EXPECT_TRUE(
      has(warnings, "managers/Settings.json: /destinationAccuracy: destinationAccuracy outside 0..1"));
  EXPECT_TRUE(has(warnings, "scenes/Hall.json: the scene has no navMesh"))
      << ::testing::PrintToString(warnings);
  EXPECT_FALSE(has(warnings, "scenes/Study.json: the scene has no navMesh"));
}

// Walks that lists ask for: a marker in a hole, off the floor or on it; a list waiting on each kind of
// path, in the scene and in an asset (which names its marker and path by constant ID); and objects named
// by a constant ID that no object, or no object of the right kind, has.
TEST(WalkingDataCheck, ReportsMarkersOffTheWalkableAreaAndWaitsOnEndlessPaths) {
  PX::Test::TempDir dir;
  dir.Write("References.json", "{}");
  dir.Write("scenes/build.json", R"({"scenes": ["Study"]})");
  // The floor is 10 wide and 4 high with a hole from (4, 1) to (6, 3). InTheDesk at (5, 2) is in
  // the hole, OnTheWall at (5, 6) is beyond the floor, and ByTheDoor at (9, 2) is on it. Action 2
  // aims at InTheDesk too, but with pathFind false it draws no warning. Round is a Loop, so
  // waiting on it in action 3 is reported; action 4 waits on There, which sets no pathType, and
  // action 5 follows Round without waiting, so both pass.
  dir.Write("scenes/Study.json", R"({"objects": [
      {"name": "Engine", "components": [{"type": "SceneSettings", "navMesh": {"$ref": 1}}]},
      {"id": 1, "name": "Floor", "layer": "NavMesh", "components": [
        {"type": "PolygonCollider2D", "paths": [[[0, 0], [10, 0], [10, 4], [0, 4]], [[4, 1], [6, 1], [6, 3], [4, 3]]]},
        {"type": "NavigationMesh"}]},
      {"id": 2, "name": "InTheDesk", "position": [5, 2], "components": [{"type": "Marker"}]},
      {"id": 3, "name": "OnTheWall", "position": [5, 6], "components": [{"type": "Marker"},
        {"type": "ConstantID", "constantID": 300}]},
      {"id": 4, "name": "ByTheDoor", "position": [9, 2], "components": [{"type": "Marker"}]},
      {"id": 5, "name": "Round", "components": [{"type": "Paths", "pathType": "Loop", "nodes": [[1, 1, 0], [2, 2, 0]]},
        {"type": "ConstantID", "constantID": 500}]},
      {"id": 6, "name": "There", "components": [{"type": "Paths", "nodes": [[1, 1, 0]]}]},
      {"id": 7, "name": "Butler", "components": [{"type": "NPC"}, {"type": "Paths"}]},
      {"name": "Script", "components": [{"type": "Cutscene", "actions": [
        {"type": "ActionCharPathFind", "charToMove": {"$ref": 7}, "marker": {"$ref": 2}},
        {"type": "ActionCharPathFind", "charToMove": {"$ref": 7}, "marker": {"$ref": 4}},
        {"type": "ActionCharPathFind", "charToMove": {"$ref": 7}, "marker": {"$ref": 2}, "pathFind": false},
        {"type": "ActionCharMove", "charToMove": {"$ref": 7}, "movePath": {"$ref": 5}, "willWait": true},
        {"type": "ActionCharMove", "charToMove": {"$ref": 7}, "movePath": {"$ref": 6}, "willWait": true},
        {"type": "ActionCharMove", "charToMove": {"$ref": 7}, "movePath": {"$ref": 5}},
        {"type": "ActionTeleport", "isPlayer": true, "markerID": 999},
        {"type": "ActionCharFollow", "npcToMoveID": 500, "followPlayer": true}]}]}]})");
  // The asset has no objects of its own, so its constant IDs are found in the scene: 300 leads to
  // OnTheWall and 500 to Round, both in Study.
  dir.Write("actionlists/Stroll.json", R"({"actions": [
      {"type": "ActionCharPathFind", "isPlayer": true, "markerID": 300},
      {"type": "ActionCharMove", "isPlayer": true, "movePathID": 500, "willWait": true}]})");
  Platform::GameData data(dir.Path(), Platform::DataMode::Check);
  RunFrameworkChecks(data);
  // ID 999 is on no object. ID 500 is on Round, which has Paths but no NPC, so the same ID is
  // right for movePathID and wrong for npcToMoveID.
  EXPECT_EQ(Problems(data, DataProblem::Severity::Error),
            (std::vector<std::string>{
                "scenes/Study.json: ActionList 'Script', action 6: 'Object: Teleport' names the object with "
                "constant ID 999 (markerID), which is not in the scene",
                "scenes/Study.json: ActionList 'Script', action 7: 'Character: NPC follow' names the object "
                "with constant ID 500 (npcToMoveID), 'Round', which has no NPC"}));
  // The asset's first warning is filed under the field marker, though the data gives markerID, and
  // its second under willWait, the setting that makes the endless path matter.
  EXPECT_EQ(
      Problems(data, DataProblem::Severity::Warning),
      (std::vector<std::string>{
          "scenes/Study.json: ActionList 'Script', action 0: marker 'InTheDesk' is off the walkable area: "
          "the character stops at the nearest point it can reach [off-walkable]",
          "scenes/Study.json: ActionList 'Script', action 3: waits on path 'Round', which never ends "
          "(Loop): the list goes on at once [endless-wait]",
          "actionlists/Stroll.json: /actions/0/marker: marker 'OnTheWall' is off the walkable area: the "
          "character stops at the nearest point it can reach [off-walkable]",
          "actionlists/Stroll.json: /actions/1/willWait: waits on path 'Round', which never ends (Loop): "
          "the list goes on at once [endless-wait]"}));
}

}  // namespace
}  // namespace PX
