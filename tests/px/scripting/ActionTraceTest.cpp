/*
 * Runs a small scripted scene with tracing on and compares the trace lines in the log, in order,
 * with the expected path through the action list. It then turns tracing off, loads the scene again
 * and expects no such line. The switch is a static call, not tied to one game, and must be on
 * before the game starts because the list runs at scene start.
 */
#include "px/scripting/ActionTrace.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/data/SceneLoader.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Platform::LogCapture;
using Platform::LogLevel;

// The trace of a known script: a check that passes and skips by label, a wait, the end.
TEST(ActionTraceTest, EachActionStartsAndTakesItsEndingOnOneLineEach) {
  PX::Test::GameFixture game;
  game.files["managers/VariablesManager.json"] =
      R"({"vars": [{"id": 0, "label": "Coins", "type": "Integer", "val": 3}]})";
  // Coins is 3, more than 2, so the check skips by label to "Wait" at index 2. Action 1 is passed
  // over and must leave no trace.
  game.files["scenes/Study.json"] = R"({"objects": [
      {"template": "GameEngine", "override": {"components": {"SceneSettings": {"cutsceneOnStart": {"$ref": 1}}}}},
      {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]},
      {"id": 1, "name": "Opening", "components": [{"type": "Cutscene", "actions": [
        {"type": "ActionVarCheck", "variable": "Coins", "intCondition": "MoreThan", "intValue": 2,
         "resultActionTrue": "Skip", "skipActionTrue": "Wait"},
        {"type": "ActionComment", "commentText": "never"},
        {"label": "Wait", "type": "ActionPause", "timeToPause": 0.1, "endAction": "Stop"}]}]}]})";
  ActionTrace::SetEnabled(true);
  LogCapture log;
  game.Start();
  game.RunFrames(20);
  std::vector<std::string> trace;
  // Keeps only entries that begin with the prefix and cuts off its 7 characters.
  for (const auto& entry : log.Entries())
    if (entry.text.rfind("trace: ", 0) == 0) trace.push_back(entry.text.substr(7));
  EXPECT_EQ(trace, (std::vector<std::string>{
                       "ActionList 'Opening', action 0 (Variable: Check) starts",
                       "ActionList 'Opening', action 0 -> Skip to 2 'Wait'",
                       "ActionList 'Opening', action 2 'Wait' (Engine: Wait) starts",
                       "ActionList 'Opening', action 2 'Wait' -> Stop",
                   }))
      << log.Joined();

  ActionTrace::SetEnabled(false);
  // Drops the lines of the first run, which would otherwise make the last check fail.
  log.Clear();
  game.GetEngine().Scenes().Load(0);
  game.RunFrames(20);
  EXPECT_FALSE(log.Contains("trace: ")) << "off again, for the next run of the list";
}

}  // namespace
}  // namespace PX
