// What `pxtool check` costs with every check on: the demo chapter, and a generated game of 50 scenes and
// 200 lists (four lists of twelve actions a scene, with labels, variable labels and tokens). The targets:
// under 200 ms for the demo, under 2 s for the large game ("ms" per check, the whole load included).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/GameData.h"
#include "px/FrameworkDataCheck.h"
#include "px/StarterGame.h"

namespace {

namespace fs = std::filesystem;

// The name of BM_CheckFiftyScenesTwoHundredLists spells out these sizes, 50 scenes times 4 lists,
// so change them together.
constexpr int kScenes = 50;
constexpr int kListsPerScene = 4;

// Registration, loading and the check itself all run on every call, so each timed iteration covers
// the whole sequence. Returns errors plus warnings, read from the data's report once Run has
// finished.
int RunCheck(const std::string& root) {
  PX::Platform::Runtime& runtime = PX::Platform::Runtime::Current();
  RegisterAllGameTypes(runtime.Types());
  // Declared ahead of the data and the check, so it is in place before loading starts and is
  // destroyed after both.
  PX::Platform::LogCapture quiet;
  PX::Platform::GameData data(root, PX::Platform::DataMode::Check);
  PX::Platform::DataCheck check(data, runtime.Types());
  PX::AddFrameworkDataChecks(check);
  check.Run();
  return data.Report().ErrorCount() + data.Report().WarningCount();
}

// Builds a JSON array of twelve actions labelled Step0 to Step11, in a repeating pattern of four:
// comment, variable check, variable set, comment. A failed check skips to the label two further
// on, past the set action: Step1 goes to Step3, and the last check, Step9, goes to Step11, so
// every target exists.
std::string ListActions(int scene, int list) {
  std::string actions = "[";
  for (int i = 0; i < 12; ++i) {
    if (i) actions += ",\n";
    const std::string label = "\"label\": \"Step" + std::to_string(i) + "\", ";
    if (i % 4 == 1)
      actions += "{" + label + R"("type": "ActionVarCheck", "variable": "Visits", "intCondition": "MoreThan",
          "intValue": )" +
                 std::to_string(scene) + R"(, "resultActionFail": "Skip", "skipActionFail": "Step)" +
                 std::to_string(i + 2) + "\"}";
    else if (i % 4 == 2)
      actions +=
          "{" + label +
          R"("type": "ActionVarSet", "variable": "Visits", "setVarMethod": "IncreaseByValue", "intValue": 1})";
    else
      actions += "{" + label + R"("type": "ActionComment", "pxLogType": "AsInfo", "commentText": "Scene )" +
                 std::to_string(scene) + " list " + std::to_string(list) + " visit [var:Visits]\"}";
  }
  return actions + "]";
}

const std::string& LargeGame() {
  // A static initialised by a lambda, so the files are written once per process, on the first
  // call.
  static const std::string root = [] {
    const fs::path dir = fs::temp_directory_path() / "pxtool-check-bench";
    fs::remove_all(dir);
    // The starter files go first, so generated scenes and build.json replace any of the same name.
    // They must also bring the scenes folder, because an ofstream does not create directories.
    for (const auto& [path, text] : PX::StarterGame::Files()) {
      fs::create_directories((dir / path).parent_path());
      std::ofstream(dir / path) << text;
    }
    std::string build = R"({"scenes": [)";
    for (int s = 0; s < kScenes; ++s) {
      const std::string name = "Scene" + std::to_string(s);
      build += (s ? ", \"" : "\"") + name + "\"";
      std::string scene = R"({"objects": [{"template": "GameEngine"},
          {"name": "MainCamera", "tag": "MainCamera", "components": [{"type": "MainCamera"}, {"type": "Camera"}]})";
      for (int l = 0; l < kListsPerScene; ++l)
        scene += ",\n{\"name\": \"List" + std::to_string(l) +
                 "\", \"components\": [{\"type\": \"Cutscene\", \"actions\": " + ListActions(s, l) + "}]}";
      std::ofstream(dir / "scenes" / (name + ".json")) << scene << "]}";
    }
    std::ofstream(dir / "scenes" / "build.json") << build << "]}";
    return dir.string();
  }();
  return root;
}

void BM_CheckDemo(benchmark::State& state) {
  int problems = 0;
  // Overwritten each time, so the counter shows one check's problems, not a sum.
  for (auto _ : state) problems = RunCheck(PX_SOURCE_DIR "/data/demo");
  state.counters["problems"] = problems;
}
BENCHMARK(BM_CheckDemo)->Unit(benchmark::kMillisecond);

void BM_CheckFiftyScenesTwoHundredLists(benchmark::State& state) {
  // Fetched before the loop to keep generating the game out of the timing.
  const std::string& root = LargeGame();
  int problems = 0;
  for (auto _ : state) problems = RunCheck(root);
  state.counters["problems"] = problems;
}
BENCHMARK(BM_CheckFiftyScenesTwoHundredLists)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
