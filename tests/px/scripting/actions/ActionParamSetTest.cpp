/*
 * Runs actions that write list parameters and then reads the parameters back. Parameter and Set
 * build the two halves of a case, tied together by the parameter ID. One test covers the ways of
 * getting a value within the list's own parameters; the other sends values to a second list and to
 * an asset.
 */
#include "px/scripting/actions/ActionParamSet.h"

#include <gtest/gtest.h>

#include "../ListWorld.h"
#include "px/scripting/RuntimeVariables.h"

namespace PX {
namespace {

using Test::ListWorld;
using Test::Steps;

ActionParameter Parameter(int id, ParameterType type) {
  ActionParameter parameter(id);
  parameter.parameterType = type;
  return parameter;
}

std::unique_ptr<ActionParamSet> Set(int parameterID, SetParamMethod method) {
  auto set = std::make_unique<ActionParamSet>();
  set->parameterID = parameterID;
  set->setParamMethod = method;
  return set;
}

TEST(ActionParamSetTest, SetsItsOwnListsParameterByType) {
  ListWorld world;
  GVar& score = world.runtime->globalVars.emplace_back();
  score.id = 3;
  score.type = VariableType::Float;
  score.floatVal = 2.5f;

  auto entered = Set(0, SetParamMethod::EnteredHere);
  entered->intValue = 12;
  auto text = Set(1, SetParamMethod::EnteredHere);
  text->stringValue = "ink";
  auto fromVariable = Set(2, SetParamMethod::CopiedFromGlobalVariable);
  fromVariable->globalVariableID = 3;
  // Reads parameter 0, which the first action of this same run has set to 12, so this action has
  // to come after it.
  auto fromParameter = Set(3, SetParamMethod::CopiedFromParameter);
  fromParameter->ownParamID = 0;
  auto random = Set(4, SetParamMethod::Random);
  // Equal bounds leave 5 as the one possible draw, which makes the random case predictable.
  random->intValue = 5;
  random->intValueMax = 5;
  Cutscene& list = world.AddList("Intro", Steps(std::move(entered), std::move(text), std::move(fromVariable),
                                                std::move(fromParameter), std::move(random)));
  list.useParameters = true;
  list.parameters = {Parameter(0, ParameterType::Integer), Parameter(1, ParameterType::String),
                     Parameter(2, ParameterType::Float), Parameter(3, ParameterType::Integer),
                     Parameter(4, ParameterType::Integer)};
  list.Interact();
  // No frame is run first: the five actions finish within Interact.
  EXPECT_EQ(list.GetParameter(0)->intValue, 12);
  EXPECT_EQ(list.GetParameter(1)->stringValue, "ink");
  EXPECT_FLOAT_EQ(list.GetParameter(2)->floatValue, 2.5f);
  EXPECT_EQ(list.GetParameter(3)->intValue, 12);
  EXPECT_EQ(list.GetParameter(4)->intValue, 5);
}

TEST(ActionParamSetTest, SetsAnotherListsOrAnAssetsParameter) {
  ListWorld world;
  Cutscene& other = world.AddList("Other");
  other.useParameters = true;
  other.parameters = {Parameter(0, ParameterType::Integer)};
  ActionListAsset& asset = world.AddAsset("Chapter");
  asset.useParameters = true;
  asset.parameters = {Parameter(0, ParameterType::Integer)};

  auto toList = Set(0, SetParamMethod::EnteredHere);
  // With changeOwn off the action writes to its target. Both actions use parameter ID 0, and Intro
  // has no parameters of its own, so the differing values 4 and 6 show which target got which.
  toList->changeOwn = false;
  toList->target.actionList = &other;
  toList->intValue = 4;
  auto toAsset = Set(0, SetParamMethod::EnteredHere);
  toAsset->changeOwn = false;
  toAsset->target.listSource = ActionListSource::AssetFile;
  toAsset->target.actionListAsset = AssetRef<ActionListAsset>(&asset, "actionlists/Chapter");
  toAsset->intValue = 6;
  world.AddList("Intro", Steps(std::move(toList), std::move(toAsset))).Interact();
  EXPECT_EQ(other.GetParameter(0)->intValue, 4);
  EXPECT_EQ(asset.GetParameter(0)->intValue, 6) << "the asset's working copy";
  // The parameter was made without a value, so -1 is what a new ActionParameter holds; a 6 here
  // would mean the run had written into the asset itself.
  EXPECT_EQ(asset.parameters[0].intValue, -1) << "not its default";
}

}  // namespace
}  // namespace PX
