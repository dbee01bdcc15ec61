// The study as the player plays it, frame by frame: the opening skipped, the desk selected by a tap (its
// caption shown above it), the detective walking to and fro along the floor in front of the desk. This is
// the scene's steady frame with the most going on at once: input, the hotspot under the touch, the label,
// a walk along a path round the furniture, the walk animation, the sorting, the caption's text, the bar.
//
// Recording back end (the draw list, no pixels): the figure to watch, with the heap allocations per frame
// after the warm-up (the target is none) and a target of 50 us. Software back end (real pixels, as
// screenshots take them): printed beside it. When a walk ends between frames, the next one is sent with the
// timing paused, so only frames are measured.

#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <memory>

#include "game/GameTypes.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/SceneLoader.h"
#include "platform/input/ScriptedInputSource.h"
#include "platform/physics2d/Collider2D.h"
#include "platform/render/Camera.h"
#include "platform/world/Object.h"
#include "platform/world/World.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/interaction/PlayerInteraction.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX::Platform;
using PX::Bench::HeapAllocations;

constexpr int kOpeningFrameLimit = 4000;
constexpr int kWarmUpFrames = 240;
// Two points on the floor in front of the desk, far enough apart for a walk of a few seconds.
constexpr PX::Vector3 kWalkEnds[2] = {{-1.6f, -1.4f, 0.f}, {1.6f, -1.4f, 0.f}};

void Frames(Engine& engine, int n) {
  for (int i = 0; i < n; ++i) engine.RunFrame(Engine::kHeadlessFrameTicks);
}

bool InGameplay() {
  const PX::StateHandler* handler = PX::KickStarter::stateHandler();
  return handler && handler->GetGameState() == PX::GameState::Normal;
}

// The study in gameplay with the desk selected; false when it cannot be reached.
bool ReachThePlayingStudy(Engine& engine, ScriptedInputSource& input) {
  if (!engine.Open() || !engine.Scenes().Load(0)) return false;
  Frames(engine, 30);
  // Escape ends the opening cutscene.
  input.KeyDown(input.NextFrame(), Key::Escape);
  input.KeyUp(input.NextFrame() + 2, Key::Escape);
  for (int i = 0; i < kOpeningFrameLimit && !InGameplay(); ++i) Frames(engine, 1);
  Frames(engine, 10);
  Object* desk = engine.GetWorld().FindObject("Desk");
  Object* camera = engine.GetWorld().FindObject("MainCamera");
  if (!InGameplay() || !desk || !camera) return false;
  const PX::Vector2 centre = desk->GetComponent<Collider2D>()->Bounds().Center();
  input.Tap(input.NextFrame(),
            camera->GetComponent<Camera>()->WorldToScreenPoint(PX::Vector3(centre), engine.ScreenSize()));
  Frames(engine, 3);
  const PX::PlayerInteraction* interaction = PX::KickStarter::playerInteraction();
  return interaction && interaction->GetActiveHotspot() && !interaction->InteractionLabel().empty();
}

void KeepWalking(PX::Player& player, int& end) {
  if (player.IsMovingAlongPath()) return;
  end = 1 - end;
  player.MoveToPoint(kWalkEnds[end]);
}

void StudyPlayFrame(benchmark::State& state, RenderMode mode) {
  Runtime runtime;
  RegisterAllGameTypes(Runtime::Current().Types());
  EngineConfig config;
  config.dataRoot = PX_SOURCE_DIR "/data/demo";
  config.render = mode;
  Engine engine(config);
  auto source = std::make_unique<ScriptedInputSource>();
  ScriptedInputSource& input = *source;
  engine.SetInputSource(std::move(source));
  if (!ReachThePlayingStudy(engine, input)) {
    state.SkipWithError("the study could not be played to a selected desk");
    return;
  }
  PX::Player* player = PX::KickStarter::player();
  if (!player) {
    state.SkipWithError("the study has no player");
    return;
  }
  int end = 0;
  for (int i = 0; i < kWarmUpFrames; ++i) {
    KeepWalking(*player, end);
    engine.RunFrame(Engine::kHeadlessFrameTicks);
  }
  int walks = 0;
  // Counted around the frames only: sending a walk builds its path, which is not the frame's work.
  std::size_t frameAllocations = 0;
  for (auto _ : state) {
    if (!player->IsMovingAlongPath()) {
      state.PauseTiming();
      KeepWalking(*player, end);
      ++walks;
      state.ResumeTiming();
    }
    const std::size_t before = HeapAllocations();
    engine.RunFrame(Engine::kHeadlessFrameTicks);
    frameAllocations += HeapAllocations() - before;
  }
  state.counters["heap_allocs_per_frame"] =
      static_cast<double>(frameAllocations) /
      static_cast<double>(std::max<std::int64_t>(1, state.iterations()));
  const PX::PlayerInteraction* interaction = PX::KickStarter::playerInteraction();
  if (!interaction || interaction->InteractionLabel().empty())
    state.SkipWithError("the caption was not shown to the end");
  state.counters["walks_sent"] = walks;
}

void BM_StudyPlayFrame_Recording(benchmark::State& state) {
  StudyPlayFrame(state, RenderMode::Recording);
}
BENCHMARK(BM_StudyPlayFrame_Recording)->Unit(benchmark::kMicrosecond);

void BM_StudyPlayFrame_Software(benchmark::State& state) {
  StudyPlayFrame(state, RenderMode::Software);
}
BENCHMARK(BM_StudyPlayFrame_Software)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
