// The state handler's four passes over a scene with many registered objects: what one frame of the
// framework's dispatch costs, and that it allocates nothing ("allocs" counts heap allocations inside the
// measured loop; the target is 0). The reference walks the same number of components through a plain
// std::vector of pointers with one virtual call each, for a ratio within one run.

#include <benchmark/benchmark.h>

#include <cstdlib>
#include <memory>
#include <new>
#include <vector>

#include "platform/base/Runtime.h"
#include "platform/world/World.h"
#include "px/audio/Sound.h"
#include "px/camera/MainCamera.h"
#include "px/camera/_Camera.h"
#include "px/characters/NPC.h"
#include "px/characters/PlayerMovement.h"
#include "px/core/KickStarter.h"
#include "px/core/SettingsManager.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerCursor.h"
#include "px/interaction/PlayerInput.h"
#include "px/interaction/PlayerInteraction.h"
#include "px/interaction/PlayerQTE.h"
#include "px/menus/PlayerMenus.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneChanger.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListManager.h"
#include "px/speech/Dialog.h"

namespace {
std::size_t g_allocations = 0;

void* CountedAllocate(std::size_t size) {
  ++g_allocations;
  if (void* p = std::malloc(size ? size : 1)) return p;
  throw std::bad_alloc();
}
}  // namespace

void* operator new(std::size_t size) {
  return CountedAllocate(size);
}
void* operator new[](std::size_t size) {
  return CountedAllocate(size);
}
void operator delete(void* p) noexcept {
  std::free(p);
}
void operator delete[](void* p) noexcept {
  std::free(p);
}
void operator delete(void* p, std::size_t) noexcept {
  std::free(p);
}
void operator delete[](void* p, std::size_t) noexcept {
  std::free(p);
}

namespace {

using namespace PX;

// A scene with `count` each of hotspots, characters, sounds and game cameras, and every icon setting on.
struct Scene {
  explicit Scene(int count) {
    settings.hotspotIconDisplay = HotspotIconDisplay::Always;
    KickStarter::SetSettingsManager(&settings);
    KickStarter::SetCursorManager(&cursors);
    // The run-wide and scene components a real scene has, so the registry finds each once.
    Object& persistent = world.CreateObject("PersistentEngine");
    handler = persistent.AddComponent<StateHandler>();
    persistent.AddComponent<PlayerMenus>();
    persistent.AddComponent<SceneChanger>();
    persistent.AddComponent<SaveSystem>();
    KickStarter::SetPersistentEngine();
    Object& gameEngine = world.CreateObject("GameEngine");
    gameEngine.AddComponent<PlayerInput>();
    gameEngine.AddComponent<PlayerInteraction>();
    gameEngine.AddComponent<PlayerCursor>();
    gameEngine.AddComponent<PlayerQTE>();
    gameEngine.AddComponent<Dialog>();
    gameEngine.AddComponent<ActionListManager>();
    gameEngine.AddComponent<PlayerMovement>();
    gameEngine.AddComponent<EventManager>();
    gameEngine.AddComponent<SceneSettings>();
    KickStarter::SetGameEngine(&gameEngine);
    world.CreateObject("MainCamera").AddComponent<MainCamera>();
    for (int i = 0; i < count; ++i) {
      Object& o = world.CreateObject("Thing");
      o.AddComponent<Hotspot>();
      o.AddComponent<NPC>();
      o.AddComponent<Sound>();
      o.AddComponent<_Camera>();
    }
    handler->RegisterWithGameEngine();
    world.RunPendingStarts();
  }
  void Frame() {
    world.RunFixedTicks();
    world.RunTicks();
    world.RunLateTicks();
    world.RunDraws();
  }

  Platform::Runtime runtime;
  SettingsManager settings;
  CursorManager cursors;
  Platform::World world;
  StateHandler* handler = nullptr;
};

void BM_StateHandlerFrame(benchmark::State& state) {
  Scene scene(static_cast<int>(state.range(0)));
  scene.Frame();
  std::size_t before = g_allocations;
  for (auto _ : state) scene.Frame();
  state.counters["allocs"] = static_cast<double>(g_allocations - before);
  state.counters["objects"] = static_cast<double>(state.range(0) * 4);
}
BENCHMARK(BM_StateHandlerFrame)->Arg(10)->Arg(100)->Arg(1000);

// The per-object calls a frame makes, over a plain vector: hotspots get UpdateIcon and DrawHotspotIcon,
// characters three passes, sounds and cameras one each (7 calls per group of four objects).
void BM_ReferenceVectorWalk(benchmark::State& state) {
  Platform::Runtime runtime;
  Platform::World world;
  std::vector<Hotspot*> hotspots;
  std::vector<Char*> characters;
  std::vector<Sound*> sounds;
  std::vector<_Camera*> cameras;
  for (int i = 0; i < state.range(0); ++i) {
    Object& o = world.CreateObject("Thing");
    hotspots.push_back(o.AddComponent<Hotspot>());
    characters.push_back(o.AddComponent<NPC>());
    sounds.push_back(o.AddComponent<Sound>());
    cameras.push_back(o.AddComponent<_Camera>());
  }
  for (auto _ : state) {
    for (Hotspot* h : hotspots) h->UpdateIcon();
    for (Char* c : characters) c->_Update();
    for (Sound* s : sounds) s->_Update();
    for (_Camera* c : cameras) c->_Update();
    for (Char* c : characters) c->_LateUpdate();
    for (Char* c : characters) c->_FixedUpdate();
    for (Hotspot* h : hotspots) h->DrawHotspotIcon(false);
    benchmark::ClobberMemory();
  }
}
BENCHMARK(BM_ReferenceVectorWalk)->Arg(10)->Arg(100)->Arg(1000);

}  // namespace

BENCHMARK_MAIN();
