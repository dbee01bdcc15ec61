// The frame loop's hotspot steps for 50 registered hotspots (icons Always in screen space, highlights
// pulsing, proximity on): icon opacity, highlight updates, proximity and the icons' immediate draws, which
// should stay under 25 us a frame and allocate nothing ("allocs", counted inside the measured loop). And a
// hotspot label with a prefix, built once and then asked again unchanged (under 1 us, no allocation).

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/physics2d/BoxCollider2D.h"
#include "platform/render/Camera.h"
#include "platform/render/ImmediatePass.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX;
using Bench::AllocationCount;

struct HotspotScene {
  explicit HotspotScene(int count)
      : engine(Platform::EngineConfig{.dataRoot = PX_SOURCE_DIR "/data/demo",
                                      .render = Platform::RenderMode::Recording}) {
    RegisterAllGameTypes(Platform::Runtime::Current().Types());
    engine.Open();
    settings.hotspotIconDisplay = HotspotIconDisplay::Always;
    settings.hotspotIconTexture = "art/study/dictionary.png";
    settings.scaleHighlightWithMouseProximity = true;
    // The main camera found once, not searched for by tag on every call.
    settings.cacheCameraMain = true;
    KickStarter::SetSettingsManager(&settings);
    cursor.addHotspotPrefix = true;
    CursorIcon use;
    use.id = 1;
    use.label = "Use";
    cursor.cursorIcons = {use};
    KickStarter::SetCursorManager(&cursor);
    Platform::World& world = engine.GetWorld();
    Platform::Scene& scene = *world.CreateScene("Study", 0);
    world.SetActiveScene(scene);
    world.StartScene(scene);
    Object& persistent = world.CreateObject("PersistentEngine", &world.PersistentSet());
    handler = persistent.AddComponent<StateHandler>();
    KickStarter::SetPersistentEngine();
    Object& camera = world.CreateObject("MainCamera", &scene);
    camera.SetTag("MainCamera");
    auto* lens = camera.AddComponent<Platform::Camera>();
    lens->orthographicSize = 1.8f;
    KickStarter::SetCameraMain(lens);
    for (int i = 0; i < count; ++i) {
      Object& piece = world.CreateObject("Piece", &scene);
      piece.GetTransform().SetPosition({-3.f + 0.12f * static_cast<float>(i), 0.f, 0.f});
      piece.AddComponent<Platform::SpriteRenderer>()->sprite = "art/study/dictionary.png";
      piece.AddComponent<Platform::BoxCollider2D>();
      auto* glow = piece.AddComponent<Highlight>();
      auto* hotspot = piece.AddComponent<Hotspot>();
      hotspot->highlight = glow;
      hotspot->provideUseInteraction = true;
      hotspot->useButtons.resize(1);
      hotspot->useButtons[0].iconID = 1;
      glow->Pulse();
      hotspots.push_back(hotspot);
      highlights.push_back(glow);
    }
    world.RunPendingStarts();
    engine.RunFrame(Platform::Engine::kHeadlessFrameTicks);
  }

  // What the frame loop does for hotspots: icon updates (step 7), highlights and proximity (step 9), and the
  // screen-space icons in the drawing pass (drawing step 3).
  void HotspotSteps() {
    for (Hotspot* h : hotspots) h->UpdateIcon();
    for (Highlight* h : highlights) h->_Update();
    for (Hotspot* h : hotspots) h->SetProximity(true);
    engine.Immediate().Begin();
    for (Hotspot* h : hotspots) h->DrawHotspotIcon(false);
  }

  SettingsManager settings;
  CursorManager cursor;
  Platform::Engine engine;
  StateHandler* handler = nullptr;
  std::vector<Hotspot*> hotspots;
  std::vector<Highlight*> highlights;
};

void BM_HotspotFrameSteps(benchmark::State& state) {
  HotspotScene scene(static_cast<int>(state.range(0)));
  scene.HotspotSteps();  // warm: textures loaded, command storage grown
  {
    AllocationCount allocations(state, "allocs", AllocationCount::Per::Iteration);
    for (auto _ : state) scene.HotspotSteps();
  }
  state.counters["hotspots"] = static_cast<double>(state.range(0));
}
BENCHMARK(BM_HotspotFrameSteps)->Arg(50)->Unit(benchmark::kMicrosecond);

void BM_HotspotLabelUnchanged(benchmark::State& state) {
  HotspotScene scene(1);
  Hotspot& hotspot = *scene.hotspots[0];
  hotspot.SetName("Desk", -1);
  benchmark::DoNotOptimize(hotspot.GetFullLabel(0));
  {
    AllocationCount allocations(state, "allocs", AllocationCount::Per::Iteration);
    for (auto _ : state) benchmark::DoNotOptimize(hotspot.GetFullLabel(0).size());
  }
}
BENCHMARK(BM_HotspotLabelUnchanged);

}  // namespace

BENCHMARK_MAIN();
