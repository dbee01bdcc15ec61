/*
 * Checks how action lists are read from JSON, as asset files and inside scenes, and how they run
 * when something in them is wrong. Most tests give the Study scene a start list, run two frames
 * and look in the log. The rule they share is that a bad entry is reported with its place while
 * the list goes on: unknown kinds are passed over, broken links stay empty, and a parameter of the
 * wrong type leaves the field as written.
 */
#include "px/scripting/ActionListAsset.h"

#include <gtest/gtest.h>

#include "platform/base/Log.h"
#include "platform/data/SceneLoader.h"
#include "platform/world/World.h"
#include "px/scripting/ActionCheck.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/MissingAction.h"
#include "px/scripting/actions/ActionParallel.h"
#include "px/scripting/actions/ActionPause.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// Ends the text of a message printed by an action or a list; one test compares it to fix the whole
// message.
constexpr std::string_view kSuffix = "\n\n -> PX debug logger";

// A game whose scene carries the list of `sceneActions` (an "actions" array in JSON) on an object "Script"
// with constant ID 7, run at scene start.
class ActionListAssetTest : public ::testing::Test {
 protected:
  // Takes a whole JSON array of actions; `extraObjects`, if given, must begin with a comma, as it
  // follows the last object. Script is object 2 and its Cutscene component 1, behind the
  // ConstantID, and the paths in the expected errors depend on these places.
  void SceneWithStartList(const std::string& sceneActions, const std::string& extraObjects = "") {
    game.files["scenes/Study.json"] = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"cutsceneOnStart": {"$ref": 1}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 1, "name": "Script", "components": [{"type": "ConstantID", "constantID": 7},
                                                   {"type": "Cutscene", "actions": )" +
                                      sceneActions + "}]}" + extraObjects + "]}";
  }
  // Call after the files are set. The two frames let the start list run through unless an action
  // waits.
  void Start() {
    game.Start();
    game.RunFrames(2);
  }

  PX::Test::GameFixture game;
};

// Reads one file with a comment, an empty slot, an action with several endings and a skip back to
// the start, and checks that it all arrives unchanged.
TEST_F(ActionListAssetTest, AnAssetLoadsOnceNamedAfterItsFileWithItsActionsAsWritten) {
  game.files["actionlists/Intro.json"] = R"({
      // the designers' notes are allowed
      "isSkippable": false,
      "actions": [
        {"type": "ActionComment", "commentText": "one"},
        null,
        {"type": "ActionParallel", "endings": [{"resultAction": "Skip", "skipAction": 3}, {"resultAction": "Stop"}]},
        {"type": "ActionPause", "timeToPause": 0.5, "endAction": "Skip", "skipAction": 0}
      ]})";
  game.Start();
  const ActionListAsset* asset = ActionListAsset::Load("actionlists/Intro");
  ASSERT_NE(asset, nullptr);
  // The same pointer with and without the extension: both spellings must lead to one shared asset.
  EXPECT_EQ(ActionListAsset::Load("actionlists/Intro.json"), asset) << "loaded once, shared";
  EXPECT_EQ(asset->name, "Intro");
  EXPECT_FALSE(asset->isSkippable);
  // The null counts as a slot. Dropping it would move the later actions up, and the skip to 3
  // written in the file would no longer lead to the pause.
  ASSERT_EQ(asset->actions.size(), 4u);
  EXPECT_EQ(asset->actions[1], nullptr) << "an empty slot";
  const auto* parallel = dynamic_cast<const ActionParallel*>(asset->actions[2].get());
  ASSERT_NE(parallel, nullptr);
  // The file's two endings replace or match what the action starts with; they must not be added to
  // it.
  ASSERT_EQ(parallel->endings.size(), 2u);
  EXPECT_EQ(parallel->endings[0].resultAction, ResultAction::Skip);
  EXPECT_EQ(parallel->endings[0].skipAction, 3);
  const auto* wait = dynamic_cast<const ActionPause*>(asset->actions[3].get());
  ASSERT_NE(wait, nullptr);
  EXPECT_FLOAT_EQ(wait->timeToPause, 0.5f);
  EXPECT_EQ(wait->skipAction, 0);
  EXPECT_TRUE(wait->isAssetFile);
  // A file that is not there gives null, so callers have to check.
  EXPECT_EQ(ActionListAsset::Load("actionlists/Missing"), nullptr);
}

TEST_F(ActionListAssetTest, TheGameStartListRunsOncePerRunAndTheScenesOwnListAtEachStart) {
  game.files["managers/SettingsManager.json"] =
      R"({"movementMethod": "None", "actionListOnStart": "actionlists/GameStart"})";
  game.files["actionlists/GameStart.json"] =
      R"({"actions": [{"type": "ActionComment", "commentText": "the game starts", "pxLogType": "AsInfo"}]})";
  SceneWithStartList(
      R"([{"type": "ActionComment", "commentText": "the study opens", "pxLogType": "AsInfo"}])");
  // Hall gets the same start list, so its message counts the scene starts while the game's message
  // should stay at one.
  game.files["scenes/Hall.json"] = game.files["scenes/Study.json"];
  LogCapture log;
  Start();
  // Scene 1 is Hall; this is the second scene start within the same run.
  game.GetEngine().Scenes().Load(1);
  game.RunFrames(2);
  // Counts the log entries that contain the text; an entry counts once however often the text
  // occurs in it.
  auto count = [&](std::string_view text) {
    int n = 0;
    for (const auto& entry : log.Entries()) n += entry.text.find(text) != std::string::npos;
    return n;
  };
  EXPECT_EQ(count("the game starts"), 1) << log.Joined();
  EXPECT_EQ(count("the study opens"), 2);
  EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();
}

// The unknown kind stands between two comments: "last" in the log proves that the list went on
// past it.
TEST_F(ActionListAssetTest, AnUnknownKindIsReportedAndPassedOver) {
  SceneWithStartList(R"([
      {"type": "ActionComment", "commentText": "first", "pxLogType": "AsInfo"},
      {"type": "ActionDanceAJig", "speed": 3},
      {"type": "ActionComment", "commentText": "last", "pxLogType": "AsInfo"}])");
  LogCapture log;
  Start();
  // Reported while the scene is read, with the path to the action's type: object 2, component 1,
  // action 1.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "scenes/Study.json: /objects/2/components/1/actions/1/type"));
  // Reported a second time when the list reaches the slot, now with the action's number and the
  // name of the list.
  EXPECT_TRUE(
      log.Contains(LogLevel::Error, std::string("Action of the unknown kind 'ActionDanceAJig' was passed "
                                                "over.\n(From Action #1 in ActionList 'Script')") +
                                        std::string(kSuffix)));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "first"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "last")) << "the list still runs";
}

// Only action kinds of the registry are made: a registered type of another base, a frame that is not a
// kind of its own and a near-miss of a real name are all stand-ins that the list passes over.
TEST_F(ActionListAssetTest, NamesThatAreNotActionKindsArePassedOver) {
  // The two near misses of ActionPause ask for 100 s. Had either been taken for the real kind, the
  // list would still be waiting after two frames and "last" would be missing from the log.
  SceneWithStartList(R"([
      {"type": "Hotspot"},
      {"type": "ActionCheck"},
      {"type": "actionpause", "timeToPause": 100},
      {"type": "PX::ActionPause", "timeToPause": 100},
      {"type": "ActionComment", "commentText": "last", "pxLogType": "AsInfo"}])");
  LogCapture log;
  Start();
  for (std::string_view name : {"Hotspot", "ActionCheck", "actionpause", "PX::ActionPause"})
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Action of the unknown kind '" + std::string(name) + "'"))
        << name << "\n"
        << log.Joined();
  EXPECT_TRUE(log.Contains(LogLevel::Info, "last")) << "nothing waited: the list ran straight through";
}

// Two broken links: an asset file that does not exist and a reference to an object id that the
// scene lacks.
TEST_F(ActionListAssetTest, LinksToMissingListsAndAssetsAreEmpty) {
  SceneWithStartList(R"([
      {"type": "ActionComment", "commentText": "first", "pxLogType": "AsInfo",
       "endAction": "RunCutscene", "linkedAsset": "actionlists/Nowhere"}])");
  game.files["scenes/Hall.json"] = R"({"objects": [
      {"template": "GameEngine", "override": {"components": {"SceneSettings": {"cutsceneOnStart": {"$ref": 1}}}}},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
      {"id": 1, "name": "Script", "components": [{"type": "Cutscene", "actions": [
          {"type": "ActionComment", "commentText": "hall", "pxLogType": "AsInfo",
           "endAction": "RunCutscene", "linkedCutscene": {"$ref": 99}}]}]}]})";
  LogCapture log;
  Start();
  // First the loader reports the missing file; then, at the action's end, the attempt to run it is
  // reported with the name of the asset and the action that asked for it.
  EXPECT_TRUE(log.Contains(LogLevel::Error, "missing asset 'actionlists/Nowhere'"));
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "Cannot find the ActionList asset 'actionlists/Nowhere' to run.\n(From "
                           "Action #0 in ActionList 'Script')"));
  // Hall's list has the broken reference, so this scene must load before its error can appear.
  game.GetEngine().Scenes().Load(1);
  game.RunFrames(2);
  EXPECT_TRUE(log.Contains(LogLevel::Error, "/linkedCutscene: no object or component with id 99"));
  EXPECT_TRUE(log.Contains(LogLevel::Info, "hall")) << "the list ran, its link empty";
}

// A String parameter is tied to the number of seconds of a pause. The mismatch is reported and the
// pause uses its own 0.1 s, neither zero nor something read from the text "Ada".
TEST_F(ActionListAssetTest, AParameterOfTheWrongTypeIsReportedAndTheFieldKeepsItsValue) {
  game.files["scenes/Study.json"] = R"({"objects": [
      {"template": "GameEngine", "override": {"components": {"SceneSettings": {"cutsceneOnStart": {"$ref": 1}}}}},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
      {"id": 1, "name": "Script", "components": [{"type": "Cutscene", "useParameters": true,
          "parameters": [{"label": "Who", "ID": 0, "parameterType": "String", "stringValue": "Ada"}],
          "actions": [{"type": "ActionPause", "timeToPause": 0.1, "parameterID": 0},
                      {"type": "ActionComment", "commentText": "waited", "pxLogType": "AsInfo"}]}]}]})";
  LogCapture log;
  Start();
  EXPECT_TRUE(log.Contains(LogLevel::Error,
                           "The parameter 'Who' is of type String, which the field 'timeToPause' "
                           "cannot take - the Action's own value is used.\n(From Action #0 in "
                           "ActionList 'Script')"));
  // Start has run only two frames, less than 0.1 s, so the pause still holds the list. This shows
  // that the field's own value is in force and was not reset to zero.
  EXPECT_FALSE(log.Contains("waited"));
  // Six more frames bring the time past 0.1 s.
  game.RunFrames(6);
  EXPECT_TRUE(log.Contains(LogLevel::Info, "waited")) << "after the action's own 0.1 s";
}

}  // namespace
}  // namespace PX
