#include "px/scripting/SentParameters.h"

#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/GameData.h"
#include "px/scripting/ActionListAsset.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// The parameters of every target below: "Coins" (ID 0, an Integer) and "Who" (ID 1, a String). A target
// prints "tally <Coins> <Who>".
const char* kTargetParameters = R"("useParameters": true, "parameters": [
    {"label": "Coins", "ID": 0, "parameterType": "Integer", "intValue": 1},
    {"label": "Who", "ID": 1, "parameterType": "String", "stringValue": "nobody"}])";
const char* kTally = R"([{"type": "ActionComment", "pxLogType": "AsInfo",
                          "commentText": "tally [param:Coins] [param:Who]"}])";

// A "Run" of `target` sending `entries`, as designers write it.
std::string RunOf(const std::string& target, const std::string& entries) {
  return R"({"type": "ActionRunActionList", )" + target + R"(, "setParameters": true, "localParameters": )" +
         entries + "}";
}

const char* kToSceneList = R"("actionList": {"$ref": 2})";
const char* kToAsset = R"("listSource": "AssetFile", "actionListAsset": "actionlists/Tally")";
const char* kToListOfAsset = R"("actionList": {"$ref": 3})";

// A game whose study runs `script` when it starts. Beside it: "Tally", a scene list with the parameters
// (id 2); "Tally" the asset, likewise; "FromAsset", a scene list that takes its actions from the asset
// (id 3); and "Relay", an asset whose one action is `relay`. Each game has a Runtime of its own, so the
// assets are read afresh.
struct TallyGame {
  void Start(const std::string& script, const std::string& relay = "{}") {
    const std::string parameters = kTargetParameters;
    const std::string tally = kTally;
    game.files["actionlists/Tally.json"] = "{" + parameters + R"(, "actions": )" + tally + "}";
    game.files["actionlists/Relay.json"] = R"({"actions": [)" + relay + "]}";
    std::string scene = R"({"objects": [
        {"template": "GameEngine", "override": {"components": {"SceneSettings": {"cutsceneOnStart": {"$ref": 1}}}}},
        {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
        {"id": 1, "name": "Script", "components": [{"type": "Cutscene", "actions": [)";
    scene += script;
    scene += R"(]}]}, {"id": 2, "name": "Tally", "components": [{"type": "Cutscene", )";
    scene += parameters + R"(, "actions": )" + tally;
    scene += R"(}]}, {"id": 3, "name": "FromAsset", "components": [{"type": "Cutscene", "source": "AssetFile",
                     "assetFile": "actionlists/Tally"}]}]})";
    game.files["scenes/Study.json"] = scene;
    game.Start();
    game.RunFrames(3);
  }
  std::vector<std::string> Tallies() const {
    std::vector<std::string> texts;
    for (const auto& entry : log.Entries())
      if (entry.level == LogLevel::Info && entry.text.rfind("tally ", 0) == 0)
        texts.push_back(entry.text.substr(0, entry.text.find('\n')));
    return texts;
  }
  std::string Problems() const {
    std::string out;
    for (const auto& entry : log.Entries())
      if (entry.level != LogLevel::Info) out += entry.text + "\n";
    return out;
  }

  Platform::Runtime runtime;
  LogCapture log;
  PX::Test::GameFixture game;
};

// Entries written in another order than the target's go to the parameters they name, by label or by ID,
// for every target the data names.
TEST(SentParametersTest, EntriesGoToTheParametersTheyNameWhateverTheirOrder) {
  const std::string byLabel = R"([{"label": "Who", "parameterType": "String", "stringValue": "Ada"},
                                  {"label": "Coins", "parameterType": "Integer", "intValue": 5}])";
  const std::string byID = R"([{"ID": 1, "parameterType": "String", "stringValue": "Ada"},
                               {"ID": 0, "parameterType": "Integer", "intValue": 5}])";
  struct Case {
    const char* what;
    std::string script;
    std::string relay;
  };
  const Case cases[] = {
      {"a scene list, by label", RunOf(kToSceneList, byLabel), "{}"},
      {"a scene list, by ID", RunOf(kToSceneList, byID), "{}"},
      {"an asset, by label", RunOf(kToAsset, byLabel), "{}"},
      {"a scene list of an asset, by ID", RunOf(kToListOfAsset, byID), "{}"},
      {"an asset, from another asset",
       R"({"type": "ActionRunActionList", "listSource": "AssetFile", "actionListAsset": "actionlists/Relay"})",
       RunOf(kToAsset, byLabel)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TallyGame game;
    game.Start(c.script, c.relay);
    EXPECT_EQ(game.Tallies(), std::vector<std::string>{"tally 5 Ada"}) << game.Problems();
    EXPECT_EQ(game.Problems(), "");
  }
}

// What does not fit is reported once, when the scene is read, naming file and place; what fits is sent,
// and a parameter no entry names keeps its value.
TEST(SentParametersTest, WhatDoesNotFitIsReportedWhenReadAndTheRestIsSent) {
  TallyGame game;
  game.Start(RunOf(kToSceneList, R"([{"label": "Gems", "parameterType": "Integer", "intValue": 9},
                              {"label": "Coins", "parameterType": "Integer", "intValue": 5}])"));
  EXPECT_EQ(game.Tallies(), std::vector<std::string>{"tally 5 nobody"});
  EXPECT_TRUE(game.log.Contains(
      LogLevel::Warning,
      "scenes/Study.json: /objects/2/components/0/actions/0/localParameters/0: sends a value "
      "for parameter 'Gems', which the list 'Tally' does not have; it is not sent "
      "[no-such-parameter]"))
      << game.Problems();
  EXPECT_TRUE(
      game.log.Contains(LogLevel::Warning,
                        "sends no value for parameter 'Who' (ID 1) of the list 'Tally': it keeps its own "
                        "[unset-parameter]"))
      << game.Problems();
  EXPECT_FALSE(game.log.Contains(LogLevel::Error, "Cannot send")) << "settled entries are not checked again";
}

// An asset read again (a designer's edit while playing) may order its parameters anew: what other assets
// send it goes by the new order.
TEST(SentParametersTest, AnAssetReadAgainIsSentToByItsNewOrder) {
  TallyGame game;
  const std::string runRelay =
      R"({"type": "ActionRunActionList", "listSource": "AssetFile", "actionListAsset": "actionlists/Relay"})";
  game.Start(runRelay, RunOf(kToAsset, R"([{"label": "Who", "parameterType": "String", "stringValue": "Ada"},
                                           {"label": "Coins", "parameterType": "Integer", "intValue": 5}])"));
  std::ofstream(game.game.DataRoot() + "/actionlists/Tally.json")
      << R"({"useParameters": true, "parameters": [
      {"label": "Who", "ID": 1, "parameterType": "String", "stringValue": "nobody"},
      {"label": "Coins", "ID": 0, "parameterType": "Integer", "intValue": 1}], "actions": )"
      << kTally << "}";
  game.game.GetEngine().Data().Forget("actionlists/Tally.json");
  ASSERT_TRUE(ActionListAsset::Reload("actionlists/Tally"));
  ActionListAsset::Load("actionlists/Relay")->Interact();
  game.game.RunFrames(3);
  EXPECT_EQ(game.Tallies(), (std::vector<std::string>{"tally 5 Ada", "tally 5 Ada"})) << game.Problems();
}

}  // namespace
}  // namespace PX
