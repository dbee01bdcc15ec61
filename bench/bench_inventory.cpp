// The carried inventory with 200 slots: an Add and Remove pair of a single item (targets under 2 us), a
// GetCount (under 1 us), adding to a stack ("allocs" per add: 0), and the save text of 200 items written
// and read back (each under 50 us). The reference scans the same 200 slots by hand, for a ratio. And a
// frame of the game's inventory bar with a pulsing highlight, which allocates nothing once steady
// ("allocs" per frame: 0).

#include <benchmark/benchmark.h>

#include <string>

#include "game/GameTypes.h"
#include "game/InventoryBar.h"
#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/render/RecordingBackend.h"
#include "platform/render/Renderer2D.h"
#include "platform/render/TextureCache.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/inventory/InventoryManager.h"
#include "px/inventory/InventoryText.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "support/HeapCounter.h"

namespace {

using namespace PX;

// Serves as a count and as an ID: 199 is the last item carried at the start, 200 the single item
// and 201 the stack, so a new value moves all three together.
constexpr int kSlots = 200;

// A headless engine with the run's inventory carrying 200 distinct items (IDs 0..199) and definitions of
// two more: a single item (200) and a stack (201).
class Game {
 public:
  // The order matters: the managers are filled and handed to KickStarter first, then the objects
  // are made and started, and only then are the 200 items added. The engine is never opened here,
  // as these benchmarks call the inventory directly and run no frames.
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
  // KickStarter holds plain pointers to this object's own members, so they are cleared before
  // those members are destroyed.
  ~Game() {
    KickStarter::SetSettingsManager(nullptr);
    KickStarter::SetInventoryManager(nullptr);
  }

  // Members are destroyed in reverse order, so the engine and its components end while the
  // settings and the item definitions still exist. Keep both managers declared above the engine.
  SettingsManager settings;
  InventoryManager manager;
  Platform::Engine engine;
  RuntimeInventory* inventory = nullptr;
};

void BM_AddRemovePair200Slots(benchmark::State& state) {
  // Declared before the game so that it is still alive while the game is built and torn down; the
  // other benchmarks here do the same.
  Platform::Runtime runtime;
  Game game;
  // The pair puts back what it took, so each round starts from the same inventory. The slots
  // counter is read after the loop, where items left behind would show as more than 200.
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
  // Item 199 was added last, so a walk from the front passes the other 199 slots before it reaches
  // the match.
  for (auto _ : state) benchmark::DoNotOptimize(game.inventory->GetCount(kSlots - 1));
}
BENCHMARK(BM_GetCount200Slots)->Unit(benchmark::kNanosecond);

// The reference: the same walk over the slots, by hand.
void BM_ReferenceScan200Slots(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  for (auto _ : state) {
    int total = 0;
    // Empty slots are skipped by the null test. The walk does not stop at a match but sums the
    // counts, so an item spread over several slots would be counted in full.
    for (const auto& item : game.inventory->localItems)
      if (item && item->id == kSlots - 1) total += item->count;
    benchmark::DoNotOptimize(total);
  }
}
BENCHMARK(BM_ReferenceScan200Slots)->Unit(benchmark::kNanosecond);

void BM_AddToStack200Slots(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  // The first add creates the stack's slot before counting begins, so the timed adds only raise
  // the count of a stack that already exists.
  game.inventory->Add(kSlots + 1);
  PX::Bench::AllocationCount allocations(state, "allocs", PX::Bench::AllocationCount::Per::Iteration);
  for (auto _ : state) game.inventory->Add(kSlots + 1, 1);
}
BENCHMARK(BM_AddToStack200Slots)->Unit(benchmark::kNanosecond);

void BM_WriteInventoryText200Items(benchmark::State& state) {
  Platform::Runtime runtime;
  Game game;
  // Kept outside the loop so that its storage can be reused from one round to the next.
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
    // The list is built and destroyed within each round, so the time covers freeing the items as
    // well as reading them.
    InvItemList list = InventoryText::Read(text, *game.inventory);
    read = list.size();
    benchmark::DoNotOptimize(list.data());
  }
  state.counters["items"] = static_cast<double>(read);
}
BENCHMARK(BM_ReadInventoryText200Items)->Unit(benchmark::kMicrosecond);

// The demo's items in a bar drawn by a headless engine: pictures (the glass with its active picture, which
// the highlight pulses), one item shown by its label, and a stack whose count is drawn as text.
class BarGame {
 public:
  // The engine is opened before the items are defined, because Define takes pictures from the
  // renderer's texture cache. The bar is created before the pending starts run, so it is started
  // together with the inventory it shows.
  BarGame()
      : engine(Platform::EngineConfig{.dataRoot = PX_SOURCE_DIR "/data/demo",
                                      .render = Platform::RenderMode::Recording}) {
    RegisterAllGameTypes(Platform::Runtime::Current().Types());
    engine.Open();
    KickStarter::SetSettingsManager(&settings);
    Define(0, "Magnifying Glass", "art/items/glass.png", "art/items/glass_active.png");
    Define(1, "Signed Letter", "art/items/letter.png", "");
    Define(2, "Coin", "art/items/coin.png", "").canCarryMultiple = true;
    Define(3, "Pocket Watch", "", "");
    KickStarter::SetInventoryManager(&manager);
    Platform::World& world = engine.GetWorld();
    Platform::Scene* scene = world.CreateScene("Bench", 0);
    world.SetActiveScene(*scene);
    world.StartScene(*scene);
    Object& persistent = world.CreateObject("PersistentEngine", &world.PersistentSet());
    persistent.AddComponent<StateHandler>();
    inventory = persistent.AddComponent<RuntimeInventory>();
    persistent.AddComponent<PlayerMenus>();
    KickStarter::SetPersistentEngine();
    Object& gameEngine = world.CreateObject("GameEngine", scene);
    gameEngine.AddComponent<EventManager>();
    KickStarter::SetGameEngine(&gameEngine);
    world.CreateObject("Bar", scene).AddComponent<PX::Game::InventoryBar>();
    world.RunPendingStarts();
    // Only the coin, ID 2, gets a count of 3. The benchmark looks for the drawn text "3" to prove
    // that counts appear, so the two must change together.
    for (int id = 0; id < 4; ++id) inventory->Add(id, id == 2 ? 3 : 1);
    inventory->HighlightItem(0, HighlightType::PulseContinually);
  }
  ~BarGame() {
    KickStarter::SetSettingsManager(nullptr);
    KickStarter::SetInventoryManager(nullptr);
  }

  // The picture arguments must not be null, since their first character is read to decide whether
  // there is a texture to load. Use the returned reference at once: the next call adds to the same
  // container.
  InvItem& Define(int id, const char* label, const char* picture, const char* activePicture) {
    InvItem& item = manager.items.emplace_back();
    item.id = id;
    item.label = label;
    Platform::TextureCache& textures = engine.Renderer()->Textures();
    if (*picture) item.tex = Platform::AssetRef<Platform::Texture>(textures.Get(picture), picture);
    if (*activePicture)
      item.activeTex = Platform::AssetRef<Platform::Texture>(textures.Get(activePicture), activePicture);
    return item;
  }

  SettingsManager settings;
  InventoryManager manager;
  Platform::Engine engine;
  RuntimeInventory* inventory = nullptr;
};

void BM_InventoryBarFramePulsing(benchmark::State& state) {
  Platform::Runtime runtime;
  BarGame game;
  // Ten untimed frames let textures load and lists grow, so the allocation count covers steady
  // frames only.
  for (int i = 0; i < 10; ++i) game.engine.RunFrame(Platform::Engine::kHeadlessFrameTicks);  // steady
  const auto& drawn = static_cast<const Platform::RecordingBackend&>(*game.engine.Backend());
  // Checks the last warm-up frame before timing: the active picture shows that the highlight
  // reached the glass, and the text that the stack's count was drawn. Without this, a bar that
  // drew nothing would pass as fast and free of allocations.
  if (!drawn.FindByTexture("art/items/glass_active.png") || !drawn.FindText("3")) {
    state.SkipWithError("the bar drew no pulsing glass or no count");
    return;
  }
  {
    PX::Bench::AllocationCount allocations(state, "allocs", PX::Bench::AllocationCount::Per::Iteration);
    for (auto _ : state) game.engine.RunFrame(Platform::Engine::kHeadlessFrameTicks);
  }
  state.counters["slots"] = static_cast<double>(game.inventory->localItems.size());
}
BENCHMARK(BM_InventoryBarFramePulsing)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
