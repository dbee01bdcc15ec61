/*
 * Exercises the static getters and setters of GlobalVariables and LocalVariables, which name no
 * world and are called on whatever scope is current. A test that needs variables therefore builds
 * its ScriptingWorld first and adds them before the first access. The cases go from IDs that do
 * not exist, through writing and reading back, to synchronising by events and taking backups. The
 * last test builds no world at all.
 */
#include "px/scripting/GlobalVariables.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ScriptingWorld.h"
#include "platform/base/Log.h"
#include "px/events/EventManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using ScriptingWorld = PX::Test::ScriptingWorld;

// Each typed getter, called for an ID that does not exist, with the text form of what it gives back.
struct MissingCase {
  const char* name;
  // Gives text so that getters of different types fit in one table. std::to_string writes a float
  // with six decimals, which is why zero is expected as "0.000000".
  std::function<std::string()> get;
  const char* fallback;
};

TEST(GlobalVariablesTest, GettersForAMissingIDWarnAndGiveTheEmptyValue) {
  ScriptingWorld scripting;
  scripting.AddGlobal(1, VariableType::Integer);
  const std::vector<MissingCase> cases = {
      {"integer", [] { return std::to_string(GlobalVariables::GetIntegerValue(9)); }, "0"},
      {"boolean", [] { return std::string(GlobalVariables::GetBooleanValue(9) ? "true" : "false"); },
       "false"},
      {"text", [] { return GlobalVariables::GetStringValue(9); }, ""},
      {"float", [] { return std::to_string(GlobalVariables::GetFloatValue(9)); }, "0.000000"},
      {"vector",
       [] {
         // The sum turns three components into one text; a zero vector gives 0.000000.
         Vector3 v = GlobalVariables::GetVector3Value(9);
         return std::to_string(v.x + v.y + v.z);
       },
       "0.000000"},
      {"pop-up", [] { return GlobalVariables::GetPopupValue(9); }, ""},
      {"local integer", [] { return std::to_string(LocalVariables::GetIntegerValue(9)); }, "0"},
      {"local text", [] { return LocalVariables::GetStringValue(9); }, ""},
      {"local vector",
       [] {
         Vector3 v = LocalVariables::GetVector3Value(9);
         return std::to_string(v.x + v.y + v.z);
       },
       "0.000000"},
  };
  for (const MissingCase& c : cases) {
    // A new capture for each case, so that the warning of an earlier getter cannot satisfy the
    // check for this one.
    LogCapture log;
    EXPECT_EQ(c.get(), c.fallback) << c.name;
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "Variable with ID=9 not found!")) << c.name;
  }
  // Opened after the loop, so the count of 2 covers just the two setters below: one global, one
  // local.
  LogCapture log;
  GlobalVariables::SetIntegerValue(9, 4);
  LocalVariables::SetBooleanValue(9, true);
  EXPECT_EQ(log.Count(LogLevel::Warning), 2) << "setters report the missing variable too";
}

TEST(GlobalVariablesTest, TypedAccessReadsAndWritesTheVariables) {
  ScriptingWorld scripting;
  scripting.AddGlobal(1, VariableType::Integer);
  scripting.AddGlobal(2, VariableType::Boolean);
  scripting.AddGlobal(3, VariableType::String);
  scripting.AddGlobal(4, VariableType::Float);
  scripting.AddGlobal(5, VariableType::Vector3);
  scripting.AddGlobal(6, VariableType::PopUp).popUps = {"Red", "Green"};
  scripting.AddLocal(1, VariableType::PopUp, "Door").popUps = {"Shut", "Ajar", "Open"};

  GlobalVariables::SetIntegerValue(1, -4);
  GlobalVariables::SetBooleanValue(2, true);
  GlobalVariables::SetStringValue(3, "knife");
  GlobalVariables::SetFloatValue(4, 0.5f);
  GlobalVariables::SetVector3Value(5, {1, 2, 3});
  // The two labels have indices 0 and 1. Index 5 lies past them, so reading gives index 1,
  // "Green".
  GlobalVariables::SetPopupValue(6, 5);
  LocalVariables::SetPopupValue(1, 1);

  EXPECT_EQ(GlobalVariables::GetIntegerValue(1), -4);
  EXPECT_TRUE(GlobalVariables::GetBooleanValue(2));
  EXPECT_EQ(GlobalVariables::GetStringValue(3), "knife");
  EXPECT_EQ(GlobalVariables::GetFloatValue(4), 0.5f);
  EXPECT_EQ(GlobalVariables::GetVector3Value(5), Vector3(1, 2, 3));
  EXPECT_EQ(GlobalVariables::GetPopupValue(6), "Green") << "clamped to the last label";
  EXPECT_EQ(LocalVariables::GetPopupValue(1), "Ajar");
  // Comparing addresses shows that a lookup by label gives the stored variable itself and not a
  // copy.
  EXPECT_EQ(LocalVariables::GetVariable("Door"), &scripting.Local(1));
  EXPECT_EQ(GlobalVariables::GetVariable("Var3"), &scripting.Global(3));
  EXPECT_EQ(LocalVariables::GetVariable(1, &scripting.local), &scripting.Local(1));
}

TEST(GlobalVariablesTest, SynchronisingReadsInBeforeGettingAndWritesOutAfterSetting) {
  ScriptingWorld scripting;
  scripting.AddGlobal(1, VariableType::Integer).link = VarLink::CustomScript;
  std::vector<std::string> heard;
  // Declared after `heard`, which the handler captures by reference, so the subscription is
  // destroyed before the vector it writes to.
  Platform::Subscription down = EventManager::Events().OnDownloadVariable.Subscribe([&](GVar* v, Variables*) {
    // Noted before the new value is written, so the entry says 0 while the getter that caused it
    // returns 10.
    heard.push_back("download at " + std::to_string(v->val));
    v->val = 10;
  });
  Platform::Subscription up = EventManager::Events().OnUploadVariable.Subscribe(
      [&](GVar* v, Variables*) { heard.push_back("upload of " + std::to_string(v->val)); });

  EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 0) << "without synchronising nothing is asked";
  EXPECT_EQ(GlobalVariables::GetIntegerValue(1, true), 10);
  // This write raises no upload, so 3 never appears in `heard`; the next one asks to synchronise
  // and is heard with its new value, 4.
  GlobalVariables::SetIntegerValue(1, 3);
  GlobalVariables::SetIntegerValue(1, 4, true);
  EXPECT_EQ(heard, (std::vector<std::string>{"download at 0", "upload of 4"}));
}

TEST(GlobalVariablesTest, BackupAllTakesEveryBackupAndTheSceneDoesTheSame) {
  ScriptingWorld scripting;
  scripting.AddGlobal(1, VariableType::Integer).val = 5;
  scripting.AddLocal(1, VariableType::Float).floatVal = 1.5f;
  GlobalVariables::BackupAll();
  scripting.local.BackupAllValues();
  // Each type has a backup field of its own: the integer 5 goes to backupVal, the float 1.5 to
  // backupFloatVal.
  EXPECT_EQ(scripting.Global(1).backupVal, 5);
  EXPECT_EQ(scripting.Local(1).backupFloatVal, 1.5f);
}

// With no ScriptingWorld there is no scope to search. Lookups must give null, and the integer
// getter must still return 0.
TEST(GlobalVariablesTest, WithoutThePersistentEngineThereAreNoGlobalVariables) {
  LogCapture log;
  EXPECT_EQ(GlobalVariables::GetAllVars(), nullptr);
  EXPECT_EQ(GlobalVariables::GetVariable(0), nullptr);
  EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 0);
  EXPECT_EQ(LocalVariables::GetAllVars(), nullptr);
}

}  // namespace
}  // namespace PX
