/*
 * Checks how values pass from one list of ActionParameters to another. BulkAssignParameterValues
 * is tried directly, first for pairing by position, then for scene objects, whose form in the
 * target depends on where they are sent. The last test goes through a SetParametersBase component,
 * which picks a set of values by run number before it assigns them. Targets are built anew for
 * each call, so no result leans on an earlier one.
 */
#include "px/scripting/SetParametersBase.h"

#include <gtest/gtest.h>

#include <vector>

#include "ScriptingWorld.h"
#include "platform/base/Log.h"
#include "px/persistence/ConstantID.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;
using ScriptingWorld = PX::Test::ScriptingWorld;

ActionParameter Integer(int id, int value) {
  ActionParameter parameter(id);
  parameter.parameterType = ParameterType::Integer;
  parameter.SetValue(value);
  return parameter;
}

TEST(SetParametersBaseTest, FewerSourcesThanTargetsLeaveTheRestUnchanged) {
  std::vector<ActionParameter> target;
  for (int i = 0; i < 5; ++i) target.push_back(Integer(i, 100 + i));
  // IDs 7 to 9 match no target ID, so pairing by ID would leave all five targets as they were.
  const std::vector<ActionParameter> from = {Integer(7, 1), Integer(8, 2), Integer(9, 3)};

  SetParametersBase::BulkAssignParameterValues(target, from, false, false);

  // Sources 1, 2 and 3 land on positions 0 to 2; positions 3 and 4 have no source and keep 103 and
  // 104.
  const std::vector<int> expected = {1, 2, 3, 103, 104};
  for (std::size_t i = 0; i < target.size(); ++i) {
    EXPECT_EQ(target[i].intValue, expected[i]) << i;
    EXPECT_EQ(target[i].ID, static_cast<int>(i)) << "only values move, by position";
  }
}

TEST(SetParametersBaseTest, SceneObjectsGoToAssetsByConstantID) {
  ScriptingWorld scripting;
  Object& desk = scripting.world.CreateObject("Desk", &scripting.scene);
  desk.AddComponent<ConstantID>()->constantID = 12;
  Object& lamp = scripting.world.CreateObject("Lamp", &scripting.scene);

  struct Case {
    const char* name;
    Object* object;
    SceneObjectReferences mode;
    bool sendingToAsset;
    bool isAssetFile;
    // -1 is what the target reads when no constant ID was written to it.
    int intValue;
    // Null where the constant ID takes the object's place.
    Object* stored;
    bool warns;
  };
  const std::vector<Case> cases = {
      {"scene instance to an asset: by constant ID", &desk, SceneObjectReferences::ReferenceSceneInstance,
       true, false, 12, nullptr, false},
      {"scene instance to an asset without ID: warned, kept as object", &lamp,
       SceneObjectReferences::ReferenceSceneInstance, true, false, -1, &lamp, true},
      {"scene instance to a scene list: the object", &desk, SceneObjectReferences::ReferenceSceneInstance,
       false, false, -1, &desk, false},
      {"scene instance to an asset file's own action: the object", &desk,
       SceneObjectReferences::ReferenceSceneInstance, true, true, -1, &desk, false},
      {"template to an asset: the object", &desk, SceneObjectReferences::ReferencePrefab, true, false, -1,
       &desk, false},
  };
  for (const Case& c : cases) {
    ActionParameter source(0);
    source.SetValue(c.object);
    source.sceneObjectReferences = c.mode;
    std::vector<ActionParameter> target = {ActionParameter(0)};
    // Opened anew for each case, so the lamp's warning cannot be found again by a later case that
    // expects none.
    LogCapture log;
    SetParametersBase::BulkAssignParameterValues(target, std::vector<ActionParameter>{source},
                                                 c.sendingToAsset, c.isAssetFile);
    EXPECT_EQ(target[0].intValue, c.intValue) << c.name;
    EXPECT_EQ(target[0].sceneObject.Get(), c.stored) << c.name;
    EXPECT_EQ(target[0].sceneObjectReferences, c.mode) << c.name;
    EXPECT_EQ(log.Contains(LogLevel::Warning, "Lamp requires a ConstantID script component!"), c.warns)
        << c.name;
  }
}

TEST(SetParametersBaseTest, EachRunTakesItsOwnSetOfValues) {
  ScriptingWorld scripting;
  SetParametersBase& setter =
      *scripting.world.CreateObject("Trigger", &scripting.scene).AddComponent<SetParametersBase>();
  setter.initialGUIData.fromParameters = {Integer(0, 1)};
  setter.successiveGUIData.resize(2);
  setter.successiveGUIData[0].fromParameters = {Integer(0, 2)};
  setter.successiveGUIData[1].fromParameters = {Integer(0, 3)};

  // Indexed by run + 1: runs -1 and 0 both read the initial set, run 1 reads successive set 0 and
  // run 2 reads successive set 1.
  const int expected[] = {1, 1, 2, 3};
  for (int run = -1; run <= 2; ++run) {
    std::vector<ActionParameter> target = {Integer(0, 0)};
    setter.AssignParameterValues(target, run, false, false);
    EXPECT_EQ(target[0].intValue, expected[run + 1]) << run;
  }
  // Two successive sets serve runs 1 and 2, so run 3 has no values: the lookup gives null and the
  // assignment leaves the target's 9 alone.
  EXPECT_EQ(setter.GetFromParameters(3), nullptr);
  std::vector<ActionParameter> untouched = {Integer(0, 9)};
  setter.AssignParameterValues(untouched, 3, false, false);
  EXPECT_EQ(untouched[0].intValue, 9);
}

}  // namespace
}  // namespace PX
