/*
 * Builds the game that action-list tests run in and moves it on frame by frame. The constructor
 * makes the scene and its two engine objects, hands them to the framework and then subscribes to
 * the list events. Actions made by Note and Check write to the same journal as those
 * subscriptions, so a test reads one ordered record of lists and actions together.
 */
#include "ListWorld.h"

#include <gtest/gtest.h>

#include <cmath>

#include "game/GameTypes.h"
#include "platform/base/Runtime.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/interaction/PlayerInput.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"

namespace PX::Test {

// `calls_` counts the waits handed out, and the label is noted only while it is 0. With waits
// {0.5, 1}, three calls return 0.5, 1 and 0; the last also clears the count, so the action can run
// and note itself again.
float TestNote::Run() {
  if (calls_ == 0 && journal) journal->push_back(label);
  if (calls_ < waits.size()) {
    isRunning = true;
    return waits[calls_++];
  }
  calls_ = 0;
  isRunning = false;
  return 0.f;
}

// Without clearing the count, an action stopped between waits would resume in the middle and not
// note its label.
void TestNote::Reset(ActionList* list) {
  Super::Reset(list);
  calls_ = 0;
}

void TestNote::Skip() {
  if (journal) journal->push_back("skip:" + label);
}

// A missing condition counts as false.
bool TestCheck::CheckCondition() {
  if (journal) journal->push_back("check:" + label);
  return condition && *condition;
}

ListWorld::ListWorld()
    : engine(Platform::EngineConfig{.dataRoot = dir.Path(), .render = Platform::RenderMode::Recording}) {
  // ADD_FAILURE records the failure but does not leave the constructor, so the set-up still goes
  // on.
  if (Platform::Runtime::Current().ActiveWorld() != &engine.GetWorld())
    ADD_FAILURE() << "another ListWorld is alive: the framework would work on that one";
  RegisterAllGameTypes(Platform::Runtime::Current().Types());
  settings.movementMethod = MovementMethod::None;
  KickStarter::SetSettingsManager(&settings);
  Platform::World& world = engine.GetWorld();
  Platform::Scene& scene = *world.CreateScene("Study", 0);
  world.SetActiveScene(scene);
  world.StartScene(scene);

  Object& persistent = world.CreateObject("PersistentEngine", &world.PersistentSet());
  handler = persistent.AddComponent<StateHandler>();
  runtime = persistent.AddComponent<RuntimeVariables>();
  assets = persistent.AddComponent<ActionListAssetManager>();
  saves = persistent.AddComponent<TestSaveSystem>();
  menus = persistent.AddComponent<TestMenus>();
  KickStarter::SetPersistentEngine();

  Object& gameEngine = world.CreateObject("GameEngine", &scene);
  lists = gameEngine.AddComponent<ActionListManager>();
  hub = gameEngine.AddComponent<EventManager>();
  local = gameEngine.AddComponent<LocalVariables>();
  gameEngine.AddComponent<SceneSettings>();
  gameEngine.AddComponent<PlayerInput>();
  KickStarter::SetGameEngine(&gameEngine);
  handler->RegisterWithGameEngine();
  // Runs before the subscriptions below exist, so a list that begins during these starts leaves no
  // entry in the journal.
  world.RunPendingStarts();

  PXEvents& events = EventManager::Events();
  subscriptions_.push_back(events.OnBeginActionList.Subscribe(
      [this](ActionList* list, const ActionListAsset*, int, bool skipping) {
        journal.push_back((skipping ? "begin-skip:" : "begin:") + list->Name());
      }));
  subscriptions_.push_back(events.OnEndActionList.Subscribe(
      [this](ActionList* list, const ActionListAsset*, bool) { journal.push_back("end:" + list->Name()); }));
}

// Members are destroyed after this body, so the handlers go while the engine still exists.
// KickStarter holds the address of `settings` and must let go of it before that member dies.
ListWorld::~ListWorld() {
  subscriptions_.clear();
  KickStarter::SetSettingsManager(nullptr);
}

std::unique_ptr<TestNote> ListWorld::Note(std::string label, std::vector<float> waits) {
  auto note = std::make_unique<TestNote>();
  note->label = std::move(label);
  note->waits = std::move(waits);
  note->journal = &journal;
  return note;
}

// Keeps the address of `condition`, so a test can flip the bool between frames. It must be a
// variable that outlives the action; a temporary would leave a dangling pointer.
std::unique_ptr<TestCheck> ListWorld::Check(std::string label, const bool& condition) {
  auto check = std::make_unique<TestCheck>();
  check->label = std::move(label);
  check->condition = &condition;
  check->journal = &journal;
  return check;
}

Cutscene& ListWorld::AddList(const std::string& name, Action::Actions actions) {
  Object& object = engine.GetWorld().CreateObject(name);
  auto* list = object.AddComponent<Cutscene>();
  list->actions = std::move(actions);
  return *list;
}

ActionListAsset& ListWorld::AddAsset(const std::string& name, Action::Actions actions) {
  // Adding at the end of a deque leaves references to its elements valid, so assets returned
  // earlier stay usable.
  ActionListAsset& asset = ownedAssets_.emplace_back();
  asset.name = name;
  asset.actions = std::move(actions);
  for (const auto& action : asset.actions)
    if (action) action->isAssetFile = true;
  return asset;
}

void ListWorld::RunFrame() {
  engine.RunFrame(Platform::Engine::kHeadlessFrameTicks);
}

void ListWorld::RunFrames(int count) {
  for (int i = 0; i < count; ++i) RunFrame();
}

// Rounds up to whole frames: 0.51 s is 30.6 frames, so 31 run. Taking off 1e-9 keeps a product
// that lands a hair above a whole number from costing one frame more.
void ListWorld::RunSeconds(double seconds) {
  RunFrames(static_cast<int>(std::ceil(seconds * 60.0 - 1e-9)));
}

GameState ListWorld::State() const {
  return handler->GetGameState();
}

// rfind from position 0 can match only at the start of the name. An empty prefix matches every
// name.
std::vector<Object*> ListWorld::ObjectsNamed(const std::string& prefix) {
  std::vector<Object*> found;
  for (Platform::Scene* scene : engine.GetWorld().Scenes())
    for (Object* object : scene->Objects())
      if (object->Name().rfind(prefix, 0) == 0 && !object->IsPendingDestroy()) found.push_back(object);
  return found;
}

GVar& AddVariable(std::vector<GVar>& scope, int id, VariableType type) {
  GVar& variable = scope.emplace_back();
  variable.id = id;
  variable.type = type;
  variable.label = "Var" + std::to_string(id);
  return variable;
}

}  // namespace PX::Test
