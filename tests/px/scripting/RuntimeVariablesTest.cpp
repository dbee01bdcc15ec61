/*
 * Checks the variables of a running game: copied from the designed ones at start-up, set by
 * presets, and joined by custom text tokens that can be saved and loaded. Start-up takes its data
 * from the manager registered with KickStarter, so a test registers one first or leaves it out on
 * purpose. ScriptingWorld supplies the objects for the smaller tests, one test starts a whole game
 * from JSON, and the token tests need only a bare RuntimeVariables.
 */
#include "px/scripting/RuntimeVariables.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ScriptingWorld.h"
#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/events/EventManager.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/VariablesManager.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using ScriptingWorld = PX::Test::ScriptingWorld;

// Gives an unlinked variable by default. For a linked one, updateLinkOnStart decides which way the
// value goes at start-up: false writes it out to the link, true reads it in.
GVar Designed(int id, VariableType type, int val, VarLink link = VarLink::None,
              bool updateLinkOnStart = false) {
  GVar variable;
  variable.id = id;
  variable.label = "Designed" + std::to_string(id);
  variable.type = type;
  variable.val = val;
  variable.link = link;
  variable.updateLinkOnStart = updateLinkOnStart;
  return variable;
}

// Counts the link events game code hears, by variable ID.
struct LinkListener {
  // Both handlers capture this, so a listener has to stay where it was built: a copy would leave
  // them writing to the old object.
  LinkListener() {
    down = EventManager::Events().OnDownloadVariable.Subscribe(
        [this](GVar* v, Variables*) { downloaded.push_back(v->id); });
    up = EventManager::Events().OnUploadVariable.Subscribe(
        [this](GVar* v, Variables*) { uploaded.push_back(v->id); });
  }
  std::vector<int> downloaded;
  std::vector<int> uploaded;
  // The subscriptions are declared after the two vectors and so are destroyed before them, as
  // members go in reverse order of declaration.
  Platform::Subscription down;
  Platform::Subscription up;
};

// --- Start-up -------------------------------------------------------------------------------------------

TEST(RuntimeVariablesTest, StartUpCopiesTheDesignedVariablesAndMirrorsTheLinkedOnes) {
  ScriptingWorld scripting;
  VariablesManager manager;
  // One variable without a link, one to write out and one to read in. The last two IDs, 4 and 6,
  // differ from their positions 1 and 2, so an event that reported positions would fail the checks
  // below.
  manager.vars = {Designed(0, VariableType::Integer, 3),
                  Designed(4, VariableType::Integer, 5, VarLink::CustomScript),
                  Designed(6, VariableType::Boolean, 1, VarLink::CustomScript, true)};
  manager.vars[0].floatVal = 2.5f;
  KickStarter::SetVariablesManager(&manager);
  scripting.AddGlobal(9, VariableType::Integer);  // left over from before: replaced
  // Has to exist before OnStart, or the events raised there would go unheard.
  LinkListener links;

  scripting.runtime.OnStart();

  ASSERT_EQ(scripting.runtime.globalVars.size(), 3u);
  const GVar& first = scripting.Global(0);
  EXPECT_EQ(first.label, "Designed0");
  EXPECT_EQ(first.val, 3);
  EXPECT_EQ(first.backupVal, 3) << "backups start at the values";
  EXPECT_EQ(first.backupFloatVal, 2.5f);
  EXPECT_NE(&first, &manager.vars[0]) << "the run works on copies";
  EXPECT_EQ(links.uploaded, std::vector<int>{4});
  EXPECT_EQ(links.downloaded, std::vector<int>{6}) << "updateLinkOnStart reads the linked value in";
}

TEST(RuntimeVariablesTest, WithoutAVariablesManagerTheVariablesStayAsTheyAre) {
  ScriptingWorld scripting;
  scripting.AddGlobal(2, VariableType::Integer).val = 8;
  // This test registers no manager, so there is nothing to copy, and the transfer must not empty
  // the list either.
  scripting.runtime.TransferFromManager();
  EXPECT_EQ(scripting.Global(2).val, 8);
}

TEST(RuntimeVariablesTest, GlobalAndLocalVariablesLoadFromTheDesignersData) {
  PX::Test::GameFixture game;
  game.files["managers/VariablesManager.json"] = R"({
      "vars": [
        {"id": 0, "label": "Clues", "type": "Integer", "val": 2},
        {"id": 1, "label": "Weather", "type": "PopUp", "popUpID": 1, "val": 1},
        {"id": 2, "label": "Note", "type": "String", "textVal": "a|b:c", "textValLineID": 4},
        {"id": 3, "label": "Spot", "type": "Vector3", "vector3Val": [1, 2, 3], "link": "CustomScript"}
      ],
      "varPresets": [{"label": "Chapter two", "ID": 1,
                      "presetValues": [{"id": 0, "val": 9}, {"id": 2, "textVal": "late"}]}],
      "popUpLabelData": [{"id": 1, "labels": ["Rain", "Fog"]}]
  })";
  // The local variables come in as an override on the GameEngine template, while the global ones
  // above sit in the manager's own file.
  game.files["scenes/Study.json"] = R"({"objects": [
      {"template": "GameEngine", "override": {"components": {"LocalVariables": {
          "localVars": [{"id": 0, "label": "DrawerOpen", "type": "Boolean", "val": 1}],
          "varPresets": [{"ID": 3, "presetValues": [{"id": 0, "val": 0}]}]}}}},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]}]})";
  LogCapture log;
  game.Start();
  // Stops the test here and prints the log if any of the data was reported as an error, as the
  // value checks below would then tell little.
  ASSERT_EQ(log.Count(LogLevel::Error), 0) << log.Joined();

  EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 2);
  // The variable's popUpID 1 picks the label set with ID 1, and its val 1 counts from 0 within
  // that set: 0 is "Rain", 1 is "Fog".
  EXPECT_EQ(GlobalVariables::GetPopupValue(1), "Fog");
  EXPECT_EQ(GlobalVariables::GetStringValue(2), "a|b:c");
  EXPECT_EQ(GlobalVariables::GetVector3Value(3), Vector3(1, 2, 3));
  EXPECT_EQ(GlobalVariables::GetVariable("Spot")->link, VarLink::CustomScript);
  EXPECT_TRUE(LocalVariables::GetBooleanValue(0));

  KickStarter::runtimeVariables()->AssignFromPreset(1);
  EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 9);
  EXPECT_EQ(GlobalVariables::GetStringValue(2), "late");
  // Global and local presets are separate lists with their own IDs. Preset 3 belongs to the
  // scene's local variables and turns the 1 of DrawerOpen into 0.
  KickStarter::localVariables()->AssignFromPreset(3);
  EXPECT_FALSE(LocalVariables::GetBooleanValue(0));
}

// --- Presets --------------------------------------------------------------------------------------------

TEST(RuntimeVariablesTest, PresetsSetValuesQuietlyAndCanSpareOptionLinkedVariables) {
  // The values are the ID plus 6, so 1 gets 7, 2 gets 8 and 3 gets 9. No variable has ID 40, so
  // that entry must pass without effect.
  VarPreset preset;
  for (int id : {1, 2, 3, 40}) {
    PresetValue& value = preset.presetValues.emplace_back();
    value.id = id;
    value.val = id + 6;
  }
  // Index 2 is the entry for ID 3, the Float variable, which takes floatVal and not val.
  preset.presetValues[2].floatVal = 0.5f;
  for (bool ignoreOptionLinked : {false, true}) {
    // A new world for each round, so that the values assigned in the first cannot be mistaken for
    // those of the second.
    ScriptingWorld scripting;
    scripting.AddGlobal(1, VariableType::Integer).link = VarLink::None;
    scripting.AddGlobal(2, VariableType::Integer).link = VarLink::OptionsData;
    scripting.AddGlobal(3, VariableType::Float).link = VarLink::CustomScript;
    scripting.AddGlobal(5, VariableType::Integer).val = 4;  // not in the preset
    scripting.RecordChanges();
    LinkListener links;

    scripting.runtime.AssignFromPreset(preset, ignoreOptionLinked);

    EXPECT_EQ(scripting.Global(1).val, 7);
    // Only this variable is linked to the options. Spared, it keeps its starting 0; otherwise it
    // takes 2 + 6 = 8.
    EXPECT_EQ(scripting.Global(2).val, ignoreOptionLinked ? 0 : 8);
    EXPECT_EQ(scripting.Global(3).floatVal, 0.5f);
    EXPECT_EQ(scripting.Global(5).val, 4);
    EXPECT_TRUE(scripting.changed.empty()) << "presets set up a state; they report no changes";
    // ID 3 is the one with a CustomScript link. ID 2 raises no upload event in either round, even
    // when it is assigned.
    EXPECT_EQ(links.uploaded, std::vector<int>{3}) << "each assigned variable is written out";
  }
}

TEST(RuntimeVariablesTest, AMissingPresetIsReportedAndChangesNothing) {
  ScriptingWorld scripting;
  VariablesManager manager;
  // The manager is registered but has no presets, so the lookup for ID 5 finds nothing.
  KickStarter::SetVariablesManager(&manager);
  scripting.AddGlobal(1, VariableType::Integer).val = 3;
  LogCapture log;
  scripting.runtime.AssignFromPreset(5);
  scripting.local.AssignFromPreset(6);
  EXPECT_EQ(scripting.Global(1).val, 3);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find a global variables preset with ID=5."));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Cannot find a local variables preset with ID=6."));
}

// --- Custom tokens --------------------------------------------------------------------------------------

TEST(RuntimeVariablesTest, ACustomTokenSetTwiceKeepsTheSecondTextInTheSecondPlace) {
  RuntimeVariables runtime;
  runtime.SetCustomToken(1, "first");
  runtime.SetCustomToken(2, "other");
  // Setting an ID again removes the old entry and adds the new one at the end, so the order
  // becomes 2, 1 and no ID appears twice.
  runtime.SetCustomToken(1, "second");
  ASSERT_EQ(runtime.customTokens.size(), 2u);
  EXPECT_EQ(runtime.customTokens[0].ID, 2);
  EXPECT_EQ(runtime.customTokens[1].ID, 1);
  EXPECT_EQ(runtime.customTokens[1].replacementText, "second");
  // Each occurrence of a known token is replaced, while token 3, which was not set, stays in the
  // text as written.
  EXPECT_EQ(runtime.ConvertCustomTokens("[token:1] [token:2] [token:1] [token:3]"),
            "second other second [token:3]");
  runtime.ClearCustomTokens();
  EXPECT_EQ(runtime.ConvertCustomTokens("[token:1]"), "[token:1]");
}

TEST(RuntimeVariablesTest, CustomTokensSurviveTheirSaveTextWithSeparatorsInside) {
  RuntimeVariables saved;
  saved.SetCustomToken(3, "a|b:c");
  saved.SetCustomToken(0, "");
  const std::string text = saved.GetCustomTokensAsString();
  // The save text puts | between entries and : between ID and text, so both are swapped for marks
  // inside a value. An empty text still leaves its "0:" entry.
  EXPECT_EQ(text, "3:a*PIPE*b*COLON*c|0:");

  RuntimeVariables loaded;
  // Loading replaces the whole list, so this token must be gone afterwards.
  loaded.SetCustomToken(9, "stale");
  loaded.AssignCustomTokensFromString(text);
  ASSERT_EQ(loaded.customTokens.size(), 2u);
  EXPECT_EQ(loaded.customTokens[0].ID, 3);
  EXPECT_EQ(loaded.customTokens[0].replacementText, "a|b:c");
  EXPECT_EQ(loaded.customTokens[1].replacementText, "");
}

TEST(RuntimeVariablesTest, BadCustomTokenEntriesAreReportedAndFallBack) {
  RuntimeVariables runtime;
  LogCapture log;
  // Three entries, two results: "x" is no number, so its text is kept under ID 0; "lonely" has no
  // colon and is dropped; "4:ok" reads normally.
  runtime.AssignCustomTokensFromString("x:hello|lonely|4:ok");
  ASSERT_EQ(runtime.customTokens.size(), 2u);
  EXPECT_EQ(runtime.customTokens[0].ID, 0) << "an ID that does not read is 0";
  EXPECT_EQ(runtime.customTokens[0].replacementText, "hello");
  EXPECT_EQ(runtime.customTokens[1].ID, 4);
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "The custom token ID 'x' is not a whole number"));
  EXPECT_TRUE(log.Contains(LogLevel::Warning, "Skipping the custom token entry 'lonely'"));
}

}  // namespace
}  // namespace PX
