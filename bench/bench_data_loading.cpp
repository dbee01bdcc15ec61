// Loading designers' data through the real loader, against a raw parse of the same files by the JSON
// library in the same run: the demo's study scene (with its templates) and a generated scene of 2,000
// objects, each with a sprite renderer, a constant ID and, for every tenth, a child. "vs_raw_parse" is the
// loader's time over the bare parse's, so the checks the readers make show as a ratio that does not depend
// on the machine.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>

#include "game/GameTypes.h"
#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"

namespace {

using namespace PX::Platform;
namespace fs = std::filesystem;

std::string ReadFile(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

// A data folder of one generated scene, made once per program under the temporary folder.
const fs::path& GeneratedData() {
  static const fs::path root = [] {
    fs::path dir = fs::temp_directory_path() / "px-bench-data-loading";
    fs::create_directories(dir / "scenes");
    std::string text = "{\"objects\": [\n";
    for (int i = 0; i < 2000; ++i) {
      if (i) text += ",\n";
      text += "{\"id\": " + std::to_string(i + 1) + ", \"name\": \"Object" + std::to_string(i) +
              "\", \"position\": [" + std::to_string(i % 40) + ", " + std::to_string(i / 40) +
              "], \"components\": [{\"type\": \"SpriteRenderer\", \"color\": [1, 0.5, 0.25, 1], "
              "\"sortingOrder\": " +
              std::to_string(i % 7) +
              "}, {\"type\": \"ConstantID\", \"constantID\": " + std::to_string(1000 + i) + "}]";
      if (i % 10 == 0) text += ", \"children\": [{\"name\": \"Child\", \"position\": [0.5, 0.5]}]";
      text += "}";
    }
    text += "\n]}\n";
    std::ofstream(dir / "scenes" / "Generated.json", std::ios::binary) << text;
    return dir;
  }();
  return root;
}

void LoadScene(benchmark::State& state, const std::string& root, const std::string& scenePath,
               const std::vector<std::string>& parsedFiles) {
  Runtime runtime;
  RegisterAllGameTypes(runtime.Types());
  LogCapture quiet;
  std::vector<std::string> texts;
  for (const std::string& file : parsedFiles) texts.push_back(ReadFile(fs::path(root) / file));

  double loadSeconds = 0, parseSeconds = 0;
  for (auto _ : state) {
    auto start = std::chrono::steady_clock::now();
    {
      GameData data(root);
      DataLoader loader(data, runtime.Types());
      World world;
      Scene& scene = *world.CreateScene("Bench", 0);
      benchmark::DoNotOptimize(loader.BuildScene(world, scene, scenePath));
    }
    auto middle = std::chrono::steady_clock::now();
    for (const std::string& text : texts) {
      nlohmann::json parsed = nlohmann::json::parse(text, nullptr, true, true);
      benchmark::DoNotOptimize(parsed);
    }
    auto end = std::chrono::steady_clock::now();
    loadSeconds += std::chrono::duration<double>(middle - start).count();
    parseSeconds += std::chrono::duration<double>(end - middle).count();
  }
  state.counters["load_us"] = loadSeconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["raw_parse_us"] = parseSeconds / static_cast<double>(state.iterations()) * 1e6;
  state.counters["vs_raw_parse"] = parseSeconds > 0 ? loadSeconds / parseSeconds : 0;
}

void BM_LoadDemoStudy(benchmark::State& state) {
  LoadScene(state, PX_SOURCE_DIR "/data/demo", "scenes/Study.json",
            {"scenes/Study.json", "templates/GameEngine.json", "templates/PersistentEngine.json",
             "templates/Detective.json"});
}
BENCHMARK(BM_LoadDemoStudy)->Unit(benchmark::kMicrosecond);

void BM_LoadGenerated2000Objects(benchmark::State& state) {
  LoadScene(state, GeneratedData().string(), "scenes/Generated.json", {"scenes/Generated.json"});
}
BENCHMARK(BM_LoadGenerated2000Objects)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
