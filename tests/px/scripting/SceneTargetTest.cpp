/*
 * Runs one table of scene choices through two actions and expects the same scene from both. For
 * each case a fresh world is built, the choice is copied into one of the actions, AssignValues
 * replaces the field with a parameter's value where one is named, and Chosen then works out the
 * final name or number.
 */
#include "px/scripting/SceneTarget.h"

#include <gtest/gtest.h>

#include <vector>

#include "ListWorld.h"
#include "platform/base/Log.h"
#include "px/scripting/ActionParameter.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/actions/ActionEndGame.h"
#include "px/scripting/actions/ActionScene.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// "Switch scene" and "End game" choose their scene through the same record: by number or by name (its
// tokens replaced), either given by a parameter of the right type instead.
TEST(SceneTargetTest, BothKindsChooseTheirSceneAlike) {
  struct Case {
    const char* what;
    SceneTarget scene;
    int parameterID;  // sceneNumberParameterID (Integer) or sceneNameParameterID (String), as the choice is
    const char* expectedName;
    int expectedNumber;
    bool reportsParameter;  // a parameter of the wrong type, so the field keeps its own value
  };
  SceneTarget byToken = SceneTarget::Of("[var:0]");
  SceneTarget emptyName = SceneTarget::Of(std::string());
  emptyName.sceneNumber = 2;
  // A parameter ID of -1 means that no parameter is used. In the list built below, ID 0 is the
  // integer 3 and ID 1 the text "Loading", so the last case points a name at an integer: the error
  // is logged and "Hall" stays.
  const Case cases[] = {
      {"by number", SceneTarget::Of(1), -1, "", 1, false},
      {"by name", SceneTarget::Of("Hall"), -1, "Hall", -1, false},
      {"by a name with a token", byToken, -1, "Cellar", -1, false},
      {"by an empty name: the number is all there is", emptyName, -1, "", 2, false},
      {"by a number parameter", SceneTarget::Of(1), 0, "", 3, false},
      {"by a name parameter", SceneTarget::Of("Hall"), 1, "Loading", -1, false},
      {"by a name parameter of another type", SceneTarget::Of("Hall"), 0, "Hall", -1, true},
  };
  for (const Case& c : cases) {
    // Seven cases with two actions each make 14 runs, and the trace names the one that failed.
    for (bool endGame : {false, true}) {
      SCOPED_TRACE(std::string(c.what) + (endGame ? ", End game" : ", Switch scene"));
      PX::Test::ListWorld world;
      // No ID is set here, so the token [var:0] relies on a new variable starting out with ID 0.
      GVar& name = world.runtime->globalVars.emplace_back();
      name.type = VariableType::String;
      name.textVal = "Cellar";
      std::vector<ActionParameter> parameters;
      parameters.emplace_back(0).parameterType = ParameterType::Integer;
      parameters.back().SetValue(3);
      parameters.emplace_back(1).parameterType = ParameterType::String;
      parameters.back().SetValue(std::string("Loading"));

      // A copy, because the cases are const. The conditional below yields the field itself, so the
      // parameter ID is written to the number field or the name field, whichever the choice uses.
      SceneTarget scene = c.scene;
      (scene.chooseSceneBy == ChooseSceneBy::Number ? scene.sceneNumberParameterID
                                                    : scene.sceneNameParameterID) = c.parameterID;
      ActionScene switchScene;
      ActionEndGame endGameAction;
      LogCapture log;
      if (endGame) {
        endGameAction.scene = scene;
        endGameAction.AssignValues(parameters);
        scene = endGameAction.scene;
      } else {
        switchScene.scene = scene;
        switchScene.AssignValues(parameters);
        scene = switchScene.scene;
      }
      // A scene chosen by name comes back with number -1, and one chosen by number with an empty
      // name.
      const SceneInfo chosen = scene.Chosen();
      EXPECT_EQ(chosen.name, c.expectedName);
      EXPECT_EQ(chosen.number, c.expectedNumber);
      EXPECT_EQ(log.Contains(LogLevel::Error, "which the field 'sceneName' cannot take"), c.reportsParameter)
          << log.Joined();
    }
  }
}

}  // namespace
}  // namespace PX
