// The action-list runtime: what stepping an instant action costs, one frame of 1,000 lists that wait, and a
// skipped 1,000-action cutscene, and a run of 1,000 variable actions. "allocs" counts heap allocations inside
// the measured loop (bench/support/HeapCounter counts them); the frame's target is 0. "ns_per_step" is the
// time of one action within a run of a 1,000-action list, everything a run does (starting, registering,
// ending) included. The reference walks the same 1,000 actions with one virtual call each, for a ratio within
// one run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/world/World.h"
#include "px/camera/MainCamera.h"
#include "px/characters/PlayerMovement.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/interaction/PlayerQTE.h"
#include "px/menus/PlayerMenus.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/Cutscene.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/actions/ActionPause.h"
#include "px/scripting/actions/ActionVarCheck.h"
#include "px/scripting/actions/ActionVarSet.h"
#include "px/speech/Dialog.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX;

constexpr int kActions = 1000;
constexpr int kLists = 1000;

// An action that only counts: the runtime's own cost of a step.
class CountingAction : public Action {
  PX_ACTION(CountingAction, Action)
  long* count = nullptr;
  float Run() override {
    ++*count;
    return 0.f;
  }
  void Skip() override { ++*count; }
};

// A headless engine with the framework's scene and run-wide components, as a game has them.
class Game {
 public:
  Game() : engine(Platform::EngineConfig{.dataRoot = ".", .render = Platform::RenderMode::Recording}) {
    settings.movementMethod = MovementMethod::None;
    KickStarter::SetSettingsManager(&settings);
    Platform::World& world = engine.GetWorld();
    scene = world.CreateScene("Bench", 0);
    world.SetActiveScene(*scene);
    world.StartScene(*scene);
    Object& persistent = world.CreateObject("PersistentEngine", &world.PersistentSet());
    StateHandler* handler = persistent.AddComponent<StateHandler>();
    runtime = persistent.AddComponent<RuntimeVariables>();
    persistent.AddComponent<ActionListAssetManager>();
    persistent.AddComponent<PlayerMenus>();
    persistent.AddComponent<SceneChanger>();
    persistent.AddComponent<SaveSystem>();
    KickStarter::SetPersistentEngine();
    Object& gameEngine = world.CreateObject("GameEngine", scene);
    lists = gameEngine.AddComponent<ActionListManager>();
    gameEngine.AddComponent<EventManager>();
    gameEngine.AddComponent<PlayerInput>();
    gameEngine.AddComponent<PlayerInteraction>();
    gameEngine.AddComponent<PlayerCursor>();
    gameEngine.AddComponent<PlayerQTE>();
    gameEngine.AddComponent<PlayerMovement>();
    gameEngine.AddComponent<Dialog>();
    gameEngine.AddComponent<SceneSettings>();
    gameEngine.AddComponent<LocalVariables>();
    KickStarter::SetGameEngine(&gameEngine);
    world.CreateObject("MainCamera", scene).AddComponent<MainCamera>();
    KickStarter::SetCursorManager(&cursors);
    handler->RegisterWithGameEngine();
    world.RunPendingStarts();
  }
  ~Game() {
    KickStarter::SetSettingsManager(nullptr);
    KickStarter::SetCursorManager(nullptr);
  }

  Cutscene& AddList(Action::Actions actions) {
    Cutscene* list = engine.GetWorld().CreateObject("List", scene).AddComponent<Cutscene>();
    list->actions = std::move(actions);
    return *list;
  }
  Action::Actions Counting(int n) {
    Action::Actions actions;
    for (int i = 0; i < n; ++i) {
      auto action = std::make_unique<CountingAction>();
      action->count = &count;
      actions.push_back(std::move(action));
    }
    return actions;
  }
  void Frame() { engine.RunFrame(Platform::Engine::kHeadlessFrameTicks); }

  SettingsManager settings;
  CursorManager cursors;
  Platform::Engine engine;
  Platform::Scene* scene = nullptr;
  ActionListManager* lists = nullptr;
  RuntimeVariables* runtime = nullptr;
  long count = 0;
};

void ReportPerStep(benchmark::State& state) {
  state.SetItemsProcessed(state.iterations() * kActions);
  state.counters["ns_per_step"] = benchmark::Counter(
      static_cast<double>(state.iterations()) * kActions,
      benchmark::Counter::kIsRate | benchmark::Counter::kInvert, benchmark::Counter::kIs1000);
}

// A run of 1,000 instant actions: each a plain call within the starting call.
void BM_InstantActionStep(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  Cutscene& list = game.AddList(game.Counting(kActions));
  for (auto _ : state) {
    list.Interact();
    benchmark::DoNotOptimize(game.count);
  }
  ReportPerStep(state);
}
BENCHMARK(BM_InstantActionStep);

// The same with a real kind: "Wait" of 0, which finishes at once.
void BM_InstantWaitStep(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  Action::Actions waits;
  for (int i = 0; i < kActions; ++i) waits.push_back(ActionPause::CreateNew(0.f));
  Cutscene& list = game.AddList(std::move(waits));
  for (auto _ : state) list.Interact();
  ReportPerStep(state);
}
BENCHMARK(BM_InstantWaitStep);

// Reference: the same 1,000 actions walked with one virtual call each.
void BM_InstantStepReference(benchmark::State& state) {
  Platform::Runtime runtime;
  long count = 0;
  std::vector<std::unique_ptr<Action>> actions;
  for (int i = 0; i < kActions; ++i) {
    auto action = std::make_unique<CountingAction>();
    action->count = &count;
    actions.push_back(std::move(action));
  }
  for (auto _ : state) {
    for (auto& action : actions) benchmark::DoNotOptimize(action->Run());
  }
  ReportPerStep(state);
}
BENCHMARK(BM_InstantStepReference);

// One frame of the whole engine with 1,000 lists, each waiting on a long "Wait".
void BM_FrameWith1000WaitingLists(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  for (int i = 0; i < kLists; ++i) {
    Action::Actions wait;
    wait.push_back(ActionPause::CreateNew(1e6f));
    game.AddList(std::move(wait)).Interact();
  }
  for (int i = 0; i < 3; ++i) game.Frame();
  Bench::AllocationCount allocations(state, "allocs");
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_FrameWith1000WaitingLists)->Unit(benchmark::kMicrosecond);

// One frame with 1,000 lists that each wait one frame and loop back: every list resumes and steps.
void BM_FrameWith1000ListsResumingEachFrame(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  for (int i = 0; i < kLists; ++i) {
    Action::Actions loop;
    auto wait = ActionPause::CreateNew(-1.f);
    wait->endAction = ResultAction::Skip;
    wait->skipAction = 0;
    loop.push_back(std::move(wait));
    game.AddList(std::move(loop)).Interact();
  }
  for (int i = 0; i < 3; ++i) game.Frame();
  Bench::AllocationCount allocations(state, "allocs");
  for (auto _ : state) game.Frame();
}
BENCHMARK(BM_FrameWith1000ListsResumingEachFrame)->Unit(benchmark::kMicrosecond);

// A run of 1,000 variable actions, "Set" (increase a global integer by 1) and "Check" (more than -1)
// by turns: what the variable kinds add to a step (finding the variable, the change event, the check).
void BM_VariableSetAndCheckStep(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  GVar& counter = game.runtime->globalVars.emplace_back();
  counter.id = 0;
  counter.type = VariableType::Integer;
  Action::Actions actions;
  for (int i = 0; i < kActions / 2; ++i) {
    actions.push_back(ActionVarSet::CreateNew_Global(0, 1, SetVarMethod::IncreaseByValue));
    actions.push_back(ActionVarCheck::CreateNew_Global(0, -1, IntCondition::MoreThan));
  }
  Cutscene& list = game.AddList(std::move(actions));
  list.Interact();
  Bench::AllocationCount allocations(state, "allocs");
  for (auto _ : state) list.Interact();
  ReportPerStep(state);
}
BENCHMARK(BM_VariableSetAndCheckStep);

// The same run with "Set" by formula ("1 + 2 * 3" each time): what working out a formula adds, its query
// compiled once per distinct text.
void BM_FormulaSetAndCheckStep(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  GVar& counter = game.runtime->globalVars.emplace_back();
  counter.id = 0;
  counter.type = VariableType::Integer;
  Action::Actions actions;
  for (int i = 0; i < kActions / 2; ++i) {
    auto set = ActionVarSet::CreateNew_Global(0, 0, SetVarMethod::Formula);
    set->formula = "1 + 2 * 3";
    actions.push_back(std::move(set));
    actions.push_back(ActionVarCheck::CreateNew_Global(0, -1, IntCondition::MoreThan));
  }
  Cutscene& list = game.AddList(std::move(actions));
  list.Interact();
  std::size_t made = 0;
  {
    Bench::AllocationCount allocations(state, "allocs");
    for (auto _ : state) list.Interact();
    made = allocations.Made();
  }
  state.counters["allocs_per_step"] =
      static_cast<double>(made) / static_cast<double>(state.iterations()) / kActions;
  ReportPerStep(state);
}
BENCHMARK(BM_FormulaSetAndCheckStep);

// The player skips a 1,000-action cutscene: all of it runs within the one call.
void BM_Skip1000ActionCutscene(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  Action::Actions actions = game.Counting(kActions);
  actions.insert(actions.begin(), ActionPause::CreateNew(1e6f));
  Cutscene& list = game.AddList(std::move(actions));
  for (auto _ : state) {
    state.PauseTiming();
    list.Interact();
    state.ResumeTiming();
    game.lists->EndCutscene();
  }
  state.counters["actions_run"] = static_cast<double>(game.count) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_Skip1000ActionCutscene)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
