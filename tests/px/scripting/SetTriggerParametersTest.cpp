/*
 * Checks that a SetTriggerParameters component writes its values into an action list asset when
 * the trigger on its own object is announced as running. The event is raised by hand through the
 * hub, for two triggers that share one asset.
 */
#include "px/scripting/SetTriggerParameters.h"

#include <gtest/gtest.h>

#include "ListWorld.h"
#include "platform/world/World.h"
#include "px/events/EventManager.h"
#include "px/interaction/PX_Trigger.h"

namespace PX {
namespace {

TEST(SetTriggerParametersTest, FillsTheParametersOfItsOwnTriggersAssetWhenItRuns) {
  PX::Test::ListWorld world;
  ActionListAsset& asset = world.AddAsset("Door", PX::Test::Steps(world.Note("a")));
  asset.useParameters = true;
  ActionParameter& who = asset.parameters.emplace_back(0);
  who.parameterType = ParameterType::Integer;

  auto makeTrigger = [&](const char* name) -> PX_Trigger& {
    Object& object = world.engine.GetWorld().CreateObject(name);
    auto* trigger = object.AddComponent<PX_Trigger>();
    trigger->source = ActionListSource::AssetFile;
    trigger->assetFile = AssetRef<ActionListAsset>(&asset, "actionlists/Door");
    return *trigger;
  };
  PX_Trigger& own = makeTrigger("Own");
  PX_Trigger& other = makeTrigger("Other");
  auto* setter = own.GetObject().AddComponent<SetTriggerParameters>();
  ActionParameter& value = setter->initialGUIData.fromParameters.emplace_back(0);
  value.parameterType = ParameterType::Integer;
  value.intValue = 3;

  // The other trigger has to come first: the asset is shared and keeps what it is given, so once 3
  // is written this check could no longer tell the triggers apart. Until then the new parameter
  // reads -1.
  world.hub->Call_OnRunTrigger(&other, nullptr);
  EXPECT_EQ(asset.GetParameter(0)->intValue, -1) << "another trigger";
  world.hub->Call_OnRunTrigger(&own, nullptr);
  EXPECT_EQ(asset.GetParameter(0)->intValue, 3);
}

}  // namespace
}  // namespace PX
