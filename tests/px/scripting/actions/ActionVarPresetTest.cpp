#include "px/scripting/actions/ActionVarPreset.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "platform/base/Log.h"
#include "px/core/KickStarter.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/GlobalVariables.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/VariablesManager.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

VarPreset Preset(int id, int variableID, int value) {
  VarPreset preset;
  preset.ID = id;
  PresetValue& entry = preset.presetValues.emplace_back();
  entry.id = variableID;
  entry.val = value;
  return preset;
}

TEST(ActionVarPresetTest, AssignsAGlobalOrALocalPreset) {
  ListWorld world;
  VariablesManager manager;
  manager.varPresets.push_back(Preset(2, 0, 9));
  KickStarter::SetVariablesManager(&manager);
  for (int id : {0, 1}) {
    GVar& global = world.runtime->globalVars.emplace_back();
    global.id = id;
    global.type = VariableType::Integer;
    global.val = 1;
  }
  GVar& local = world.local->localVars.emplace_back();
  local.id = 3;
  local.type = VariableType::Integer;
  world.local->varPresets.push_back(Preset(1, 3, 4));
  world.lists->playCutsceneOnVarChange = false;

  world
      .AddList("Presets", Steps(ActionVarPreset::CreateNew(VariableLocation::Global, 2),
                                ActionVarPreset::CreateNew(VariableLocation::Local, 1)))
      .Interact();
  EXPECT_EQ(GlobalVariables::GetIntegerValue(0), 9);
  EXPECT_EQ(GlobalVariables::GetIntegerValue(1), 1) << "not in the preset";
  EXPECT_EQ(LocalVariables::GetIntegerValue(3), 4);
  EXPECT_TRUE(world.lists->playCutsceneOnVarChange);

  Platform::LogCapture log;
  world.AddList("Missing", Steps(ActionVarPreset::CreateNew(VariableLocation::Local, 7))).Interact();
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "Cannot find a local variables preset with ID=7."))
      << log.Joined();
  KickStarter::SetVariablesManager(nullptr);
}

}  // namespace
}  // namespace PX
