// The demo chapter's steady-state headless frame, played the way the player app plays it: every type
// registered, the real data folder, scene 0 (the study) loaded, fixed 60 Hz frames on the recording back
// end. Every framework pass runs: the state handler's fixed, frame and late passes and its draw pass
// over the scene's game engine object, camera and player, then the world's sprites.
//
// The figure comes with the heap allocations made per frame after the warm-up (counted by
// support/HeapCounter); the target is none at all. The reference is an engine on the same back end with
// no scene at all, measured in the same run: the ratio shows what the scene and the framework add to the
// engine's own frame.

#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/render/RecordingBackend.h"
#include "platform/world/Scene.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX::Platform;
using PX::Bench::AllocationCount;
using SteadyClock = std::chrono::steady_clock;

constexpr int kWarmUpFrames = 120;

EngineConfig DemoConfig() {
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = RenderMode::Recording;
  return config;
}

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

void WarmUp(Engine& engine) {
  for (int i = 0; i < kWarmUpFrames; ++i) engine.RunFrame(Engine::kHeadlessFrameTicks);
}

// Seconds an engine without a scene takes for `frames` frames, after the same warm-up. It gets a Runtime
// of its own, so nothing of the demo's registry or listeners is in its way.
double TimeEmptyEngine(std::int64_t frames) {
  Runtime runtime;
  Engine engine(DemoConfig());
  if (!engine.Open()) return 0;
  WarmUp(engine);
  auto start = SteadyClock::now();
  for (std::int64_t i = 0; i < frames; ++i) engine.RunFrame(Engine::kHeadlessFrameTicks);
  return SecondsSince(start);
}

void BM_DemoFrame_Study(benchmark::State& state) {
  // A fresh Runtime per run: the benchmark library calls this function more than once, and the
  // framework's caches must not outlive the world they point into.
  Runtime runtime;
  RegisterAllGameTypes(Runtime::Current().Types());
  Engine engine(DemoConfig());
  if (!engine.Open() || !engine.Scenes().Load(0)) {
    state.SkipWithError("the demo's first scene did not load");
    return;
  }
  WarmUp(engine);

  double frameSeconds = 0;
  {
    AllocationCount allocations(state, "heap_allocs_per_frame", AllocationCount::Per::Iteration);
    auto start = SteadyClock::now();
    for (auto _ : state) engine.RunFrame(Engine::kHeadlessFrameTicks);
    frameSeconds = SecondsSince(start);
  }

  const Scene* scene = engine.GetWorld().ActiveScene();
  if (!scene || scene->Name() != "Study") state.SkipWithError("the study is not the active scene");
  const auto& backend = static_cast<const RecordingBackend&>(*engine.Backend());
  state.counters["draws_per_frame"] = static_cast<double>(backend.DrawList().size());
  state.counters["scene_objects"] = scene ? static_cast<double>(scene->ObjectCount()) : 0;
  const double emptySeconds = TimeEmptyEngine(state.iterations());
  state.counters["frame_vs_empty_engine"] = emptySeconds > 0 ? frameSeconds / emptySeconds : 0;
}
BENCHMARK(BM_DemoFrame_Study)->Unit(benchmark::kMicrosecond);

// The reference on its own, so its time shows beside the frame's.
void BM_Reference_EmptyEngineFrame(benchmark::State& state) {
  Runtime runtime;
  Engine engine(DemoConfig());
  if (!engine.Open()) {
    state.SkipWithError("the recording back end did not open");
    return;
  }
  WarmUp(engine);
  AllocationCount allocations(state, "heap_allocs_per_frame", AllocationCount::Per::Iteration);
  for (auto _ : state) engine.RunFrame(Engine::kHeadlessFrameTicks);
}
BENCHMARK(BM_Reference_EmptyEngineFrame)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
