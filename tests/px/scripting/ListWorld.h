#pragma once
// A small running game for the action-list tests: a headless engine whose scene holds the game engine
// object (list manager, event hub, local variables, scene settings, player input) and the persistent one
// (state handler, runtime variables, asset manager, a save system and menus the tests control). Lists and
// assets are put together in code from the kinds below; a journal notes what ran, and when each list
// began and ended.

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "platform/app/Engine.h"
#include "platform/base/Subscription.h"
#include "px/core/GameState.h"
#include "px/core/SettingsManager.h"
#include "px/menus/PlayerMenus.h"
#include "px/persistence/SaveSystem.h"
#include "px/scripting/ActionCheck.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/Cutscene.h"
#include "px/scripting/GVar.h"
#include "support/TempDir.h"

namespace PX {
class ActionListAssetManager;
class ActionListManager;
class EventManager;
class LocalVariables;
class RuntimeVariables;
class StateHandler;
}  // namespace PX

namespace PX::Test {

using Journal = std::vector<std::string>;

// Notes its label when it runs ("skip:" + label when skipped). With waits, the first call returns the first
// wait (and the action keeps running), each later call the next one, until they are used up.
class TestNote : public Action {
  PX_ACTION(TestNote, Action)

  std::string label;
  std::vector<float> waits;
  Journal* journal = nullptr;

  float Run() override;
  void Skip() override;
  void Reset(ActionList* list) override;

 private:
  std::size_t calls_ = 0;
};

// Passes while *condition holds; notes "check:" + label each time it tests.
class TestCheck : public ActionCheck {
  PX_ACTION(TestCheck, ActionCheck)

  std::string label;
  const bool* condition = nullptr;
  Journal* journal = nullptr;

  bool CheckCondition() override;
};

class TestSaveSystem : public SaveSystem {
  PX_TYPE(TestSaveSystem, SaveSystem)
  int autosaves = 0;
  void SaveAutoSave() override { ++autosaves; }
};

class TestMenus : public PlayerMenus {
  PX_TYPE(TestMenus, PlayerMenus)
  bool pauseMenuOn = false;
  bool ArePauseMenusOn(const Menu*) const override { return pauseMenuOn; }
};

// One at a time: the framework works on the Runtime's one active world.
class ListWorld {
 public:
  ListWorld();
  ~ListWorld();

  // Kinds noting into the journal.
  std::unique_ptr<TestNote> Note(std::string label, std::vector<float> waits = {});
  std::unique_ptr<TestCheck> Check(std::string label, const bool& condition);
  // A list on an object of its own.
  Cutscene& AddList(const std::string& name, Action::Actions actions = {});
  // An asset kept by the world (tests own their assets; data files have their own tests).
  ActionListAsset& AddAsset(const std::string& name, Action::Actions actions = {});

  void RunFrame();
  void RunFrames(int count);
  // Frames of 1/60 s until at least that much game time has passed.
  void RunSeconds(double seconds);
  GameState State() const;
  // The objects of the scene whose name starts with `prefix`.
  std::vector<Object*> ObjectsNamed(const std::string& prefix);

  // Declared before the engine, so that they outlive everything the engine's teardown may touch.
  Journal journal;
  PX::Test::TempDir dir;
  SettingsManager settings;

 private:
  std::deque<ActionListAsset> ownedAssets_;

 public:
  Platform::Engine engine;
  StateHandler* handler = nullptr;
  RuntimeVariables* runtime = nullptr;
  ActionListAssetManager* assets = nullptr;
  TestSaveSystem* saves = nullptr;
  TestMenus* menus = nullptr;
  ActionListManager* lists = nullptr;
  EventManager* hub = nullptr;
  LocalVariables* local = nullptr;

 private:
  std::vector<Platform::Subscription> subscriptions_;
};

// A variable of that ID and type added to a scope (globalVars, localVars, a component's vars), labelled
// "Var<ID>". The reference holds until the next variable is added to the same scope.
GVar& AddVariable(std::vector<GVar>& scope, int id, VariableType type);

// A list of actions from unique pointers (an initializer list cannot move them).
template <class... Kinds>
Action::Actions Steps(std::unique_ptr<Kinds>... actions) {
  Action::Actions list;
  (list.push_back(std::move(actions)), ...);
  return list;
}

}  // namespace PX::Test
