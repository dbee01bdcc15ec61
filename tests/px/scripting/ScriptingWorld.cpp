/*
 * Builds the world that the scripting tests share. The constructor creates the persistent engine
 * and the scene's engine, starts the scene and registers both engines with KickStarter; the other
 * methods add variables, look them up by ID and record changes.
 */
#include "ScriptingWorld.h"

#include <stdexcept>

#include "px/core/KickStarter.h"
#include "px/core/StateHandler.h"
#include "px/events/EventManager.h"
#include "px/persistence/ConstantID.h"
#include "px/persistence/Options.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/RuntimeVariables.h"
#include "px/scripting/Variables.h"
#include "px/speech/RuntimeLanguages.h"

namespace PX::Test {

namespace {

// KickStarter is told last, once all four components are in place.
Object& MakePersistentEngine(Platform::World& world) {
  Object& engine = world.CreateObject("PersistentEngine", &world.PersistentSet());
  engine.AddComponent<StateHandler>();
  engine.AddComponent<RuntimeVariables>();
  engine.AddComponent<RuntimeLanguages>();
  engine.AddComponent<Options>();
  KickStarter::SetPersistentEngine();
  return engine;
}

GVar& Add(std::vector<GVar>& vars, int id, VariableType type, std::string label) {
  GVar& variable = vars.emplace_back();
  variable.id = id;
  variable.type = type;
  variable.label = label.empty() ? "Var" + std::to_string(id) : std::move(label);
  return variable;
}

// Throws on an unknown ID, so a wrong number in a test fails there instead of giving a stray
// variable. With duplicate IDs the first one wins.
GVar& Find(std::vector<GVar>& vars, int id) {
  for (GVar& variable : vars)
    if (variable.id == id) return variable;
  throw std::out_of_range("no variable with ID " + std::to_string(id));
}

}  // namespace

// Members are initialized in the order the class declares them, and each one here needs those
// before it: the scene needs the world, and local needs the object that hub sits on.
ScriptingWorld::ScriptingWorld()
    : scene(*world.CreateScene("Study", 0)),
      runtime(*MakePersistentEngine(world).GetComponent<RuntimeVariables>()),
      hub(*world.CreateObject("GameEngine", &scene).AddComponent<EventManager>()),
      local(*hub.GetObject().AddComponent<LocalVariables>()) {
  world.StartScene(scene);
  KickStarter::SetGameEngine(&hub.GetObject());
}

// The subscriptions are declared last and so go first, before the world and the list their
// handlers write to.
ScriptingWorld::~ScriptingWorld() = default;

GVar& ScriptingWorld::AddGlobal(int id, VariableType type, std::string label) {
  return Add(runtime.globalVars, id, type, std::move(label));
}

GVar& ScriptingWorld::AddLocal(int id, VariableType type, std::string label) {
  return Add(local.localVars, id, type, std::move(label));
}

GVar& ScriptingWorld::Global(int id) {
  return Find(runtime.globalVars, id);
}

GVar& ScriptingWorld::Local(int id) {
  return Find(local.localVars, id);
}

Variables& ScriptingWorld::AddObjectWithVariables(const std::string& name, int constantID) {
  Object& object = world.CreateObject(name, &scene);
  if (constantID != 0) object.AddComponent<ConstantID>()->constantID = constantID;
  return *object.AddComponent<Variables>();
}

// Each call adds another subscription, so calling it twice would record each change twice.
void ScriptingWorld::RecordChanges() {
  subscriptions_.push_back(EventManager::Events().OnVariableChange.Subscribe(
      [this](GVar* variable) { changed.push_back(variable); }));
}

}  // namespace PX::Test
