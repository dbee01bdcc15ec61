// Player interaction's frame step (UpdateInteraction) in a scene of 50 hotspots, the player's cursor
// resting on one of them (the steady frame: the hotspot found again, nothing changes), and moving to a
// new hotspot every frame (a deselect and a select each time). The steady frame should stay under 5 us
// and allocate nothing ("allocs", counted inside the measured loop).

#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/Camera.h"
#include "px/core/KickStarter.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX;
using Bench::AllocationCount;

// A game of one scene written into a temporary folder: the engine objects, a camera, 50 hotspots in a row.
class InteractionScene {
 public:
  // Writes the game's files before building the engine, since config.dataRoot points at the
  // folder. The engine is held by pointer for that reason: a plain member would be constructed
  // before this body had written anything. Files left under the same fixed folder name are
  // overwritten.
  explicit InteractionScene(int count)
      : root_(std::filesystem::temp_directory_path() / "px_bench_interaction") {
    std::filesystem::create_directories(root_ / "managers");
    std::filesystem::create_directories(root_ / "templates");
    std::filesystem::create_directories(root_ / "scenes");
    Write("References.json",
          R"({"settingsManager": "managers/SettingsManager", "cursorManager": "managers/CursorManager"})");
    Write("managers/SettingsManager.json",
          R"({"movementMethod": "None", "inputMethod": "MouseAndKeyboard"})");
    Write("managers/CursorManager.json", "{}");
    Write("templates/PersistentEngine.json", R"({"components": [{"type": "StateHandler"},
        {"type": "RuntimeInventory"}, {"type": "RuntimeVariables"}, {"type": "PlayerMenus"},
        {"type": "RuntimeLanguages"}, {"type": "Options"}]})");
    Write("templates/GameEngine.json",
          R"({"components": [{"type": "KickStarter"}, {"type": "MultiSceneChecker"},
        {"type": "PlayerInput"}, {"type": "PlayerInteraction"}, {"type": "PlayerCursor"},
        {"type": "SceneSettings"}, {"type": "ActionListManager"}, {"type": "EventManager"}]})");
    Write("scenes/build.json", R"({"scenes": ["Row"]})");
    std::string objects = R"({"template": "GameEngine"},
        {"name": "MainCamera", "tag": "MainCamera", "position": [0, 0, -10],
         "components": [{"type": "MainCamera"}, {"type": "Camera"}]})";
    // Each hotspot brings its own leading comma, so the list stays valid JSON for any count, 0
    // included. The position comes from X, which Over uses too, so the cursor is aimed where the
    // object was placed.
    for (int i = 0; i < count; ++i)
      objects += R"(, {"name": "Piece", "position": [)" + std::to_string(X(i)) +
                 R"(, 0], "components": [{"type": "BoxCollider2D", "size": [0.3, 0.3]},
                     {"type": "Hotspot", "provideLookInteraction": true}]})";
    Write("scenes/Row.json", "{\"objects\": [" + objects + "]}");
    RegisterAllGameTypes(Platform::Runtime::Current().Types());
    Platform::EngineConfig config;
    config.dataRoot = root_.string();
    config.render = Platform::RenderMode::Recording;
    engine_ = std::make_unique<Platform::Engine>(config);
    engine_->Open();
    engine_->Scenes().Load(0);
    for (int frame = 0; frame < 3; ++frame) engine_->RunFrame(Platform::Engine::kHeadlessFrameTicks);
    interaction = KickStarter::playerInteraction();
    input = KickStarter::playerInput();
  }
  // The engine goes first, so the data folder is not deleted while an engine still uses it.
  ~InteractionScene() {
    engine_.reset();
    std::filesystem::remove_all(root_);
  }

  // The screen point over hotspot i.
  Vector2 Over(int i) const {
    return KickStarter::CameraMain()->WorldToScreenPoint({X(i), 0.f, 0.f}, engine_->ScreenSize());
  }

  PlayerInteraction* interaction = nullptr;
  PlayerInput* input = nullptr;

 private:
  // The step equals the colliders' width of 0.3, so neighbours touch and the row has no gaps:
  // hotspot 0 lies at -7, hotspot 25 at 0.5 and hotspot 49 at 7.7.
  static float X(int i) { return -7.f + 0.3f * static_cast<float>(i); }
  // The stream is a temporary, so the file is flushed and closed when the statement ends. The
  // subfolder must exist already, because ofstream creates none.
  void Write(const std::string& path, const std::string& text) { std::ofstream(root_ / path) << text; }

  std::filesystem::path root_;
  std::unique_ptr<Platform::Engine> engine_;
};

void BM_UpdateInteractionSteady(benchmark::State& state) {
  InteractionScene scene(static_cast<int>(state.range(0)));
  scene.input->mousePosition = scene.Over(25);
  // This first call selects the hotspot outside the loop, so the timed calls find the same one
  // again. Aiming at hotspot 25 needs a count of at least 26.
  scene.interaction->UpdateInteraction();
  // After SkipWithError the loop below runs no iterations, so a cursor that misses is reported as
  // an error and not as a very fast time.
  if (!scene.interaction->GetActiveHotspot()) state.SkipWithError("the cursor finds no hotspot");
  {
    AllocationCount allocations(state, "allocs", AllocationCount::Per::Iteration);
    for (auto _ : state) scene.interaction->UpdateInteraction();
  }
  state.counters["hotspots"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_UpdateInteractionSteady)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_UpdateInteractionMovingBetweenHotspots(benchmark::State& state) {
  InteractionScene scene(static_cast<int>(state.range(0)));
  // Both points are projected before timing starts, so the loop pays only for the interaction
  // step. Hotspots 10 and 40 lie at -4 and 5; the count must be at least 41.
  const std::vector<Vector2> points{scene.Over(10), scene.Over(40)};
  std::size_t next = 0;
  for (auto _ : state) {
    scene.input->mousePosition = points[next];
    next = 1 - next;
    scene.interaction->UpdateInteraction();
  }
}
BENCHMARK(BM_UpdateInteractionMovingBetweenHotspots)->Arg(50)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
