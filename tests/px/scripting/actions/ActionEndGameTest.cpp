#include "px/scripting/actions/ActionEndGame.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/base/Log.h"
#include "platform/base/Runtime.h"
#include "platform/base/Subscription.h"
#include "platform/world/Scene.h"
#include "platform/world/TypeRegistry.h"
#include "px/characters/Player.h"
#include "px/core/KickStarter.h"
#include "px/events/EventManager.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/menus/PlayerMenus.h"
#include "px/objectives/RuntimeDocuments.h"
#include "px/persistence/LevelStorage.h"
#include "px/persistence/SaveSystem.h"
#include "px/scenes/SceneInfo.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/RuntimeVariables.h"
#include "support/GameFixture.h"

namespace PX {
namespace {

using Journal = std::vector<std::string>;

// Run-wide components that note the calls the restart makes of them.
class NotingInventory : public RuntimeInventory {
  PX_TYPE(NotingInventory, RuntimeInventory)
 public:
  // Null until the fixture's Start sets it, so calls made while the game is starting go unnoted.
  Journal* journal = nullptr;
  // These overrides do not call the base class, so the note is their whole effect.
  void OnStart() override { Note("inventory.OnStart"); }
  void SetNull() override { Note("inventory.SetNull"); }
  void RemoveRecipes() override { Note("inventory.RemoveRecipes"); }
  void Note(const char* what) {
    if (journal) journal->push_back(what);
  }
};

class NotingDocuments : public RuntimeDocuments {
  PX_TYPE(NotingDocuments, RuntimeDocuments)
 public:
  Journal* journal = nullptr;
  void OnStart() override {
    if (journal) journal->push_back("documents.OnStart");
  }
};

class NotingLevels : public LevelStorage {
  PX_TYPE(NotingLevels, LevelStorage)
 public:
  Journal* journal = nullptr;
  // Neither expected journal below has this entry, so storing the level during a restart or a
  // scene reset would fail the comparison.
  void StoreAllOpenLevelData() override { Note("levels.StoreAllOpenLevelData"); }
  void ClearCurrentLevelData() override { Note("levels.ClearCurrentLevelData"); }
  void ClearAllLevelData() override { Note("levels.ClearAllLevelData"); }
  void Note(const char* what) {
    if (journal) journal->push_back(what);
  }
};

// Stands in for the save system without reading or clearing any save: a call leaves a note and
// nothing else.
class NotingSaves : public SaveSystem {
  PX_TYPE(NotingSaves, SaveSystem)
 public:
  Journal* journal = nullptr;
  void LoadAutoSave() override { Note("saves.LoadAutoSave"); }
  void ClearAllData() override { Note("saves.ClearAllData"); }
  void Note(const char* what) {
    if (journal) journal->push_back(what);
  }
};

class NotingMenus : public PlayerMenus {
  PX_TYPE(NotingMenus, PlayerMenus)
 public:
  Journal* journal = nullptr;
  void RebuildMenus(const MenuManager*) override {
    if (journal) journal->push_back("menus.RebuildMenus");
  }
};

// The fixture's game with noting run-wide components, a default player, one global variable and a
// game-start list; the journal also notes the restart event, each run of the game-start list and the
// scene each happened in.
class EndGameTest : public ::testing::Test {
 protected:
  EndGameTest() {
    // The engine template below refers to these types by name, so they are registered before the
    // game starts.
    Platform::TypeRegistry& types = Platform::Runtime::Current().Types();
    types.Register<NotingInventory>();
    types.Register<NotingDocuments>();
    types.Register<NotingLevels>();
    types.Register<NotingSaves>();
    types.Register<NotingMenus>();
    // Listing the noting types here is what makes the casts in Start valid.
    game.files["templates/PersistentEngine.json"] = R"({"components": [
        {"type": "StateHandler"}, {"type": "Options"}, {"type": "NotingInventory"}, {"type": "RuntimeVariables"},
        {"type": "NotingMenus"}, {"type": "SceneChanger"}, {"type": "NotingSaves"}, {"type": "NotingLevels"},
        {"type": "RuntimeLanguages"}, {"type": "NotingDocuments"}, {"type": "RuntimeObjectives"},
        {"type": "ActionListAssetManager"}]})";
    game.files["managers/SettingsManager.json"] = R"({"movementMethod": "None",
        "players": [{"ID": 0, "playerObject": "Detective", "isDefault": true}],
        "actionListOnStart": "actionlists/GameStart"})";
    // The authored value 2 is what a restart must bring back after the test has changed it to 7.
    game.files["managers/VariablesManager.json"] =
        R"({"vars": [{"id": 0, "label": "Clues", "type": "Integer", "val": 2}]})";
    game.files["templates/Detective.json"] = R"({"components": [{"type": "Player"}]})";
    game.files["actionlists/GameStart.json"] =
        R"({"actions": [{"type": "ActionComment", "commentText": "game start"}]})";
  }

  // Starts in scene 0, attaches the journal and then runs two frames. The game-start list begins
  // only in those frames, after the subscriptions are made, which is why the journal then holds
  // just "GameStart in Study".
  void Start() {
    game.Start(0);
    // The casts are unchecked, so each component taken here must be listed under its noting type
    // in the engine template.
    NotingInventory* inventory = static_cast<NotingInventory*>(KickStarter::runtimeInventory());
    inventory->journal = &journal;
    static_cast<NotingDocuments*>(KickStarter::runtimeDocuments())->journal = &journal;
    static_cast<NotingLevels*>(KickStarter::levelStorage())->journal = &journal;
    static_cast<NotingSaves*>(KickStarter::saveSystem())->journal = &journal;
    static_cast<NotingMenus*>(KickStarter::playerMenus())->journal = &journal;
    PXEvents& events = EventManager::Events();
    subscriptions.push_back(events.OnRestartGame.Subscribe(
        [this] { journal.push_back("OnRestartGame in " + SceneInfo::Current().name); }));
    // The event is raised for other lists as well, such as the "End" script, so the handler picks
    // out the game-start asset by name.
    subscriptions.push_back(
        events.OnBeginActionList.Subscribe([this](ActionList*, const ActionListAsset* asset, int, bool) {
          if (asset && asset->name == "GameStart")
            journal.push_back("GameStart in " + SceneInfo::Current().name);
        }));
    game.RunFrames(2);
  }

  // Appends the action to the script and starts it. A second call in the same test starts a list
  // that still has the first action at its front, so compare the journal before calling again.
  void Run(std::unique_ptr<ActionEndGame> action) {
    script.name = "End";
    script.actions.push_back(std::move(action));
    AdvGame::RunActionListAsset(&script);
  }

  // Declared before the game so that it is destroyed after it, since the noting components hold a
  // pointer to it.
  Journal journal;
  PX::Test::GameFixture game;
  ActionListAsset script;
  // Destroyed first, being declared last, while the journal that the handlers write to still
  // exists.
  std::vector<Platform::Subscription> subscriptions;
};

TEST_F(EndGameTest, RestartRaisesTheEventBeforeTheSceneChangeAndRunsTheGameStartListInTheNewScene) {
  Start();
  ASSERT_EQ(journal, Journal{"GameStart in Study"});
  journal.clear();
  // The reference turns false once the player is destroyed, which tells a newly made player from
  // one that was kept.
  Ref<Player> firstPlayer = KickStarter::player();
  ASSERT_TRUE(firstPlayer);
  KickStarter::runtimeVariables()->globalVars[0].val = 7;

  Run(ActionEndGame::CreateNew_RestartGame("Hall", /*rebuildMenus=*/true));
  // Gives the new scene time to open and its game-start list time to begin before the journal is
  // read.
  game.RunFrames(3);

  // The selection and the crafting go once before the old player is destroyed, once more as the new
  // player is made, and again once the new scene has opened.
  const Journal expected{"inventory.SetNull",       "inventory.RemoveRecipes", "inventory.SetNull",
                         "inventory.RemoveRecipes", "saves.ClearAllData",      "levels.ClearAllLevelData",
                         "inventory.OnStart",       "documents.OnStart",       "menus.RebuildMenus",
                         "OnRestartGame in Study",  "inventory.RemoveRecipes", "inventory.SetNull",
                         "GameStart in Hall"};
  EXPECT_EQ(journal, expected);
  EXPECT_EQ(SceneInfo::Current().name, "Hall");
  EXPECT_FALSE(firstPlayer) << "the old player is gone";
  ASSERT_NE(KickStarter::player(), nullptr);
  EXPECT_EQ(KickStarter::player()->GetObject().Name(), "Detective");
  EXPECT_EQ(KickStarter::runtimeVariables()->globalVars[0].val, 2) << "variables start afresh";
}

TEST_F(EndGameTest, ResettingTheSceneForgetsItsStateAndOpensItAgainWithoutTheGameStartList) {
  Start();
  journal.clear();
  // Made at run time and in no scene file, so it can't come back when the scene is opened again.
  Ref<Object> marker = &game.GetEngine().GetWorld().CreateObject("Marker");

  Platform::LogCapture log;
  Run(ActionEndGame::CreateNew_ResetScene());
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "the level store is still to come"));
  game.RunFrames(3);

  // The comparison is exact, so it also shows that no restart event, menu rebuild or game-start
  // list took place.
  const Journal expected{"inventory.SetNull", "inventory.RemoveRecipes", "levels.ClearCurrentLevelData",
                         "inventory.RemoveRecipes", "inventory.SetNull"};
  EXPECT_EQ(journal, expected) << "the scene left is not stored";
  EXPECT_EQ(SceneInfo::Current().name, "Study");
  EXPECT_FALSE(marker) << "the scene was opened afresh";
}

TEST_F(EndGameTest, QuitAsksTheEngineToStopAndLoadAutosaveAsksTheSaveSystem) {
  Start();
  journal.clear();
  Platform::LogCapture log;
  Run(ActionEndGame::CreateNew_LoadAutosave());
  EXPECT_EQ(journal, Journal{"saves.LoadAutoSave"});
  EXPECT_TRUE(log.Contains(Platform::LogLevel::Warning, "'Engine: End game' has no effect yet"))
      << "the save system is a placeholder, and the action says so";
  // Checked before the second Run, so that the stop request below can only come from quitting.
  EXPECT_FALSE(game.GetEngine().QuitRequested());
  Run(ActionEndGame::CreateNew_QuitGame());
  EXPECT_TRUE(game.GetEngine().QuitRequested());
}

}  // namespace
}  // namespace PX
