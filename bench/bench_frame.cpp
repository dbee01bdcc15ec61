// One steady-state headless frame of the whole engine (Engine::RunFrame on the recording back end) for a
// scene of 200 objects: a camera, 60 sprites with the demo's images, and plain objects, some with a
// component that ticks and some owning routines that wait on the next frame or on game time.
//
// The figure comes with the heap allocations made inside the timed loop (counted by support/HeapCounter);
// the target is none at all once the frame's lists are warm. The reference is the recording back end
// fed the same number of ready-made quads (same textures, same labels), measured in the same run; the
// ratio shows what the frame adds on top of merely recording its draws.

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/render/Camera.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/Transform.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX::Platform;
using PX::Bench::AllocationCount;
using SteadyClock = std::chrono::steady_clock;

constexpr PixelSize kScreen{1280, 720};
constexpr int kObjects = 200;
constexpr int kSprites = 60;
constexpr int kWarmUpFrames = 120;
constexpr const char* kImages[] = {"art/study.png", "art/detective.png"};

// A game script's per-frame work, reduced to a counter.
class TickCounter final : public Component {
  PX_TYPE(TickCounter, Component)
  int ticks = 0;
  void Tick() override { ++ticks; }
};

Task EveryFrame(int* resumes) {
  for (;;) {
    co_await NextFrame{};
    ++*resumes;
  }
}

Task EveryTenthOfASecond(int* resumes) {
  for (;;) {
    co_await GameSeconds{0.1};
    ++*resumes;
  }
}

std::string SpriteName(int index) {
  return "Sprite" + std::to_string(index);
}

// Sprites spread over the camera's view (7.2 units high), so every one is drawn.
Vector3 SpritePosition(int index) {
  return {static_cast<float>(index % 12) - 6.f, static_cast<float>(index % 7) - 3.f, 0.f};
}

struct FrameScene {
  int routineResumes = 0;
  std::vector<TickCounter*> counters;
};

void BuildScene(Engine& engine, FrameScene& scene) {
  World& world = engine.GetWorld();
  Scene& bench = *world.CreateScene("Bench", 0);
  auto* camera = world.CreateObject("MainCamera", &bench).AddComponent<Camera>();
  camera->orthographicSize = 3.6f;
  for (int i = 0; i < kSprites; ++i) {
    Object& o = world.CreateObject(SpriteName(i), &bench);
    o.GetTransform().SetPosition(SpritePosition(i));
    auto* sprite = o.AddComponent<SpriteRenderer>();
    sprite->sprite = kImages[i % 2];
    sprite->sortingOrder = (i * 7919) % 23;
  }
  // The rest: a third tick, a third own a routine (alternately frame-paced and time-paced), a third idle.
  for (int i = 1 + kSprites; i < kObjects; ++i) {
    Object& o = world.CreateObject("Prop" + std::to_string(i), &bench);
    if (i % 3 == 0) {
      scene.counters.push_back(o.AddComponent<TickCounter>());
    } else if (i % 3 == 1) {
      Task routine = i % 2 ? EveryFrame(&scene.routineResumes) : EveryTenthOfASecond(&scene.routineResumes);
      engine.GetScheduler().Start(std::move(routine), o.Handle());
    }
  }
  world.StartScene(bench);
}

int TicksSoFar(const FrameScene& scene) {
  int total = 0;
  for (const TickCounter* c : scene.counters) total += c->ticks;
  return total;
}

// What the reference records each frame: the camera's fill and one ready-made quad per sprite.
class BareQuads {
 public:
  explicit BareQuads(RecordingBackend& backend) : backend_(backend) {
    for (const char* image : kImages)
      textures_.push_back(backend.LoadTexture(std::string(PX_SOURCE_DIR "/data/demo/") + image, image));
    for (int i = 0; i < kSprites; ++i) labels_.push_back(SpriteName(i));
  }

  void Frame() {
    backend_.BeginFrame(Color::Black());
    backend_.SetClipRect({0, 0, 1280, 720});
    backend_.FillRect({0, 0, 1280, 720}, Color::Black());
    for (int i = 0; i < kSprites; ++i) {
      TexturedQuad quad;
      quad.texture = textures_[i % 2];
      quad.dest = {static_cast<float>(i % 12) * 100.f, static_cast<float>(i % 7) * 100.f, 64.f, 128.f};
      quad.label = labels_[i];
      backend_.DrawQuad(quad);
    }
    backend_.ClearClipRect();
    backend_.EndFrame();
  }

 private:
  RecordingBackend& backend_;
  std::vector<const Texture*> textures_;
  std::vector<std::string> labels_;
};

double SecondsSince(SteadyClock::time_point start) {
  return std::chrono::duration<double>(SteadyClock::now() - start).count();
}

// Seconds the reference takes for `frames` frames, after the same warm-up as the frame.
double TimeBareQuads(std::int64_t frames) {
  RecordingBackend backend(kScreen);
  BareQuads reference(backend);
  for (int i = 0; i < kWarmUpFrames; ++i) reference.Frame();
  auto start = SteadyClock::now();
  for (std::int64_t i = 0; i < frames; ++i) reference.Frame();
  benchmark::DoNotOptimize(backend.DrawList().data());
  return SecondsSince(start);
}

void BM_HeadlessFrame_200Objects(benchmark::State& state) {
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = RenderMode::Recording;
  config.screen = kScreen;
  Engine engine(config);
  if (!engine.Open()) {
    state.SkipWithError("the recording back end did not open");
    return;
  }
  FrameScene scene;
  BuildScene(engine, scene);
  for (int i = 0; i < kWarmUpFrames; ++i) engine.RunFrame(Engine::kHeadlessFrameTicks);
  const int ticksBefore = TicksSoFar(scene);

  double frameSeconds = 0;
  {
    AllocationCount allocations(state, "heap_allocs_per_frame", AllocationCount::Per::Iteration);
    auto start = SteadyClock::now();
    for (auto _ : state) engine.RunFrame(Engine::kHeadlessFrameTicks);
    frameSeconds = SecondsSince(start);
  }

  auto& draws = static_cast<RecordingBackend&>(*engine.Backend()).DrawList();
  if (draws.size() != 1 + kSprites) state.SkipWithError("not every sprite was drawn");
  if (TicksSoFar(scene) - ticksBefore != static_cast<int>(scene.counters.size() * state.iterations()))
    state.SkipWithError("a Tick was missed");
  state.counters["draws_per_frame"] = static_cast<double>(draws.size());
  state.counters["frame_vs_bare_quads"] = frameSeconds / TimeBareQuads(state.iterations());
}
BENCHMARK(BM_HeadlessFrame_200Objects)->Unit(benchmark::kMicrosecond);

// The reference on its own, with its allocations, so its time shows beside the frame's.
void BM_Reference_RecordBareQuads(benchmark::State& state) {
  RecordingBackend backend(kScreen);
  BareQuads reference(backend);
  for (int i = 0; i < kWarmUpFrames; ++i) reference.Frame();
  {
    AllocationCount allocations(state, "heap_allocs_per_frame", AllocationCount::Per::Iteration);
    for (auto _ : state) reference.Frame();
  }
  state.counters["draws_per_frame"] = static_cast<double>(backend.DrawList().size());
}
BENCHMARK(BM_Reference_RecordBareQuads)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
