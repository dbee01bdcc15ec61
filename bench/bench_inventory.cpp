// The carried inventory with 200 slots: an Add and Remove pair of a single item (targets under 2 us), a
// GetCount (under 1 us), adding to a stack ("allocs" per add: 0), and the save text of 200 items written
// and read back (each under 50 us). The reference scans the same 200 slots by hand, for a ratio.

#include <benchmark/benchmark.h>

#include <string>

#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/events/EventManager.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/InventoryText.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX;

constexpr int kSlots = 200;

// A headless engine with the run's inventory carrying 200 distinct items (IDs 0..199) and definitions of
// two more: a single item (200) and a stack (201).
class Game {
 public:
  Game() : engine(Platform::EngineConfig{.dataRoot = ".", .render = Platform::RenderMode::Recording}) {
    KickStarter::SetSettingsManager(&settings);
    for (int id = 0; id < kSlots + 2; ++id) {
      InvItem& item = manager.items.emplace_back();
      item.id = id;
      item.label = "Item " + std::to_string(id);
      item.canCarryMultiple = id == kSlots + 1;
    }
    KickStarter::SetInventoryManager(&manager);
    Platform::World& world = engine.GetWorld();
    Platform::Scene* scene = world.CreateScene("Bench", 0);
    world.SetActiveScene(*scene);
    world.StartScene(*scene);
    Object& persistent = world.CreateObject("PersistentEngine", &world.PersistentSet());
    inventory = persistent.AddComponent<RuntimeInventory>();
    persistent.AddComponent<PlayerMenus>();
    KickStarter::SetPersistentEngine();
    Object& gameEngine = world.CreateObject("GameEngine", scene);
    gameEngine.AddComponent<EventManager>();
    KickStarter::SetGameEngine(&gameEngine);
    world.RunPendingStarts();
    for (int id = 0; id < kSlots; ++id) inventory->Add(id);
  }
  ~Game() {
    KickStarter::SetSettingsManager(nullptr);
    KickStarter::SetInventoryManager(nullptr);
  }

  SettingsManager settings;
  InventoryManager manager;
  Platform::Engine engine;
  RuntimeInventory* inventory = nullptr;
};

void BM_AddRemovePair200Slots(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  for (auto _ : state) {
    game.inventory->Add(kSlots);
    game.inventory->Remove(kSlots);
  }
  state.counters["slots"] = static_cast<double>(game.inventory->localItems.size());
}
BENCHMARK(BM_AddRemovePair200Slots)->Unit(benchmark::kNanosecond);

void BM_GetCount200Slots(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  for (auto _ : state) benchmark::DoNotOptimize(game.inventory->GetCount(kSlots - 1));
}
BENCHMARK(BM_GetCount200Slots)->Unit(benchmark::kNanosecond);

// The reference: the same walk over the slots, by hand.
void BM_ReferenceScan200Slots(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  for (auto _ : state) {
    int total = 0;
    for (const auto& item : game.inventory->localItems)
      if (item && item->id == kSlots - 1) total += item->count;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReferenceScan200Slots)->Unit(benchmark::kNanosecond);

void BM_AddToStack200Slots(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  game.inventory->Add(kSlots + 1);
  PX::Bench::AllocationCount allocations(state, "allocs", PX::Bench::AllocationCount::Per::Iteration);
  for (auto _ : state) game.inventory->Add(kSlots + 1, 1);
}
BENCHMARK(BM_AddToStack200Slots)->Unit(benchmark::kNanosecond);

void BM_WriteInventoryText200Items(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  std::string text;
  for (auto _ : state) {
    InventoryText::WriteInto(game.inventory->localItems, text);
    benchmark::DoNotOptimize(text.data());
  }
  state.counters["bytes"] = static_cast<double>(text.size());
}
BENCHMARK(BM_WriteInventoryText200Items)->Unit(benchmark::kMicrosecond);

void BM_ReadInventoryText200Items(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  const std::string text = InventoryText::Write(game.inventory->localItems);
  std::size_t read = 0;
  for (auto _ : state) {
    InvItemList list = InventoryText::Read(text, *game.inventory);
    read = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["items"] = static_cast<double>(read);
}
BENCHMARK(BM_ReadInventoryText200Items)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
