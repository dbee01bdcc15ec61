#pragma once
// A small world for the scripting tests: the persistent engine object (state handler, runtime variables,
// languages, options) and the scene's game engine object (event hub, local variables), both known to
// KickStarter, with helpers that add variables of each scope and objects carrying component variables.

#include <string>
#include <vector>

#include "platform/base/Subscription.h"
#include "platform/world/World.h"
#include "px/scripting/GVar.h"

namespace PX {
class EventManager;
class LocalVariables;
class RuntimeVariables;
class Variables;
}  // namespace PX

namespace PX::Test {

class ScriptingWorld {
 public:
  ScriptingWorld();
  ~ScriptingWorld();

  // A variable of that ID and type with the given label (default "Var<ID>"). References into the lists
  // stay valid only until the next variable of the same scope is added: look them up again afterwards.
  GVar& AddGlobal(int id, VariableType type, std::string label = {});
  GVar& AddLocal(int id, VariableType type, std::string label = {});
  GVar& Global(int id);
  GVar& Local(int id);
  // An object in the scene carrying a constant ID (0: none) and a Variables component.
  Variables& AddObjectWithVariables(const std::string& name, int constantID);

  // Notes every variable that OnVariableChange reports, in order.
  void RecordChanges();
  std::vector<GVar*> changed;

  Platform::World world;
  Platform::Scene& scene;
  RuntimeVariables& runtime;
  EventManager& hub;
  LocalVariables& local;

 private:
  std::vector<Platform::Subscription> subscriptions_;
};

}  // namespace PX::Test
