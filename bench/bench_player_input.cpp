// Player input's frame: `UpdateInput` over the demo's study with 40 named buttons and axes in input.json
// and 10 designers' active inputs (the demo's data, copied to a temporary folder and given those), after a
// warm-up, with no button pressed: the frame cost every frame pays. "allocs" counts heap allocations in the
// measured loop (target 0); the target time is under 2 microseconds.

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/PlayerInput.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX::Platform;
using PX::Bench::AllocationCount;
namespace fs = std::filesystem;

constexpr int kNamedInputs = 40;
constexpr int kActiveInputs = 10;

// The demo's data with 40 named inputs and 10 active inputs; removed when it goes.
struct InputData {
  fs::path root = fs::temp_directory_path() / ("px-bench-input-" + std::to_string(::getpid()));

  InputData() {
    fs::remove_all(root);
    fs::copy(PX_SOURCE_DIR "/data/demo", root, fs::copy_options::recursive);
    std::ifstream in(root / "input.json");
    nlohmann::json inputs = nlohmann::json::parse(in, nullptr, true, /*ignore_comments=*/true);
    const char* keys[] = {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K",  "M",  "N",
                          "O", "P", "Q", "R", "T", "U", "V", "X", "Y", "Z", "F1", "F2", "F3"};
    for (int i = 0; static_cast<int>(inputs.size()) < kNamedInputs; ++i)
      inputs.push_back({{"name", "Quick" + std::to_string(i)}, {"positive", {keys[i % 26]}}});
    std::ofstream(root / "input.json") << inputs.dump(1);

    std::ifstream settingsIn(root / "managers/SettingsManager.json");
    nlohmann::json settings = nlohmann::json::parse(settingsIn, nullptr, true, true);
    settings["activeInputs"] = nlohmann::json::array();
    for (int i = 0; i < kActiveInputs; ++i)
      settings["activeInputs"].push_back({{"ID", i + 1}, {"inputName", "Quick" + std::to_string(i)}});
    std::ofstream(root / "managers/SettingsManager.json") << settings.dump(1);
  }
  ~InputData() {
    std::error_code ec;
    fs::remove_all(root, ec);
  }
};

void BM_UpdateInput_40Named10Active(benchmark::State& state) {
  InputData data;
  Runtime runtime;
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = data.root.string();
  config.render = RenderMode::Recording;
  Engine engine(config);
  if (!engine.Open() || !engine.Scenes().Load(0)) {
    state.SkipWithError("the demo's first scene did not load");
    return;
  }
  for (int i = 0; i < 120; ++i) engine.RunFrame(Engine::kHeadlessFrameTicks);
  PX::PlayerInput* input = PX::KickStarter::playerInput();
  const PX::SettingsManager* settings = PX::KickStarter::settingsManager();
  if (!input || !settings || settings->activeInputs.size() != kActiveInputs ||
      engine.NamedInputs().Find("Quick" + std::to_string(kNamedInputs - 16)) == nullptr) {
    state.SkipWithError("the inputs were not set up");
    return;
  }
  {
    AllocationCount allocations(state, "allocs");
    for (auto _ : state) input->UpdateInput();
  }
}
BENCHMARK(BM_UpdateInput_40Named10Active);

}  // namespace

BENCHMARK_MAIN();
