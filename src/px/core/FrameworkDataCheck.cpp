#include "px/core/FrameworkDataCheck.h"

#include <map>
#include <string>
#include <vector>

#include "platform/data/DataCheck.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/core/References.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/inventory/InventoryManager.h"
#include "px/menus/MenuManager.h"
#include "px/persistence/ConstantID.h"
#include "px/scenes/SceneManager.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/VariablesManager.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

template <class T>
void CheckManager(Platform::GameData& data, Platform::DataLoader& loader, const AssetRef<T>& slot) {
  if (slot.path.empty()) return;  // an empty slot is allowed; start-up reports it when it matters
  std::string file = Resources::FileOf(slot.path);
  if (!data.Exists(file)) return;  // reading References already reported the missing file
  T record;
  loader.LoadRecord(file, record);
}

void CheckReferences(Platform::GameData& data, Platform::DataLoader& loader, Platform::World&) {
  const char* file = "References.json";
  if (!data.Exists(file)) {
    data.Report().Warning(file, "", "no References file: the game starts without its managers");
    return;
  }
  References references;
  if (!loader.LoadRecord(file, references)) return;
  CheckManager(data, loader, references.actionsManager);
  CheckManager(data, loader, references.sceneManager);
  CheckManager(data, loader, references.settingsManager);
  CheckManager(data, loader, references.inventoryManager);
  CheckManager(data, loader, references.variablesManager);
  CheckManager(data, loader, references.speechManager);
  CheckManager(data, loader, references.cursorManager);
  CheckManager(data, loader, references.menuManager);
}

// Objects that keep their state through saves and scene changes are found again by constant ID, so an ID
// must be set (not 0) and used once per scene.
void CheckConstantIDs(Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
  for (Platform::Scene* scene : world.Scenes()) {
    if (scene->Path().empty()) continue;  // the checker's own scene of templates
    std::map<int, std::vector<std::string>> users;
    for (Object* object : scene->Objects()) {
      for (ConstantID* id : object->GetComponents<ConstantID>()) {
        if (id->constantID == 0)
          data.Report().Error(scene->Path(), "",
                              "object '" + object->Name() + "' has a " + std::string(id->Type().name) +
                                  " with constant ID 0 (not set)");
        else
          users[id->constantID].push_back(object->Name());
      }
    }
    for (const auto& [id, names] : users) {
      if (names.size() < 2) continue;
      std::string list;
      for (const auto& n : names) list += (list.empty() ? "'" : ", '") + n + "'";
      data.Report().Error(scene->Path(), "",
                          "constant ID " + std::to_string(id) + " is used " + std::to_string(names.size()) +
                              " times (" + list + ")");
    }
  }
}

// Warns about every Skip ending that leaves the list (running it ends the list there).
// Asset files name the action by its place in the file; scene lists (whose place in the scene file is not
// kept once built) by their object's name.
void CheckSkipTargets(Platform::DataReport& report, const std::string& file, const std::string& listName,
                      const Action::Actions& actions) {
  const int count = static_cast<int>(actions.size());
  for (int i = 0; i < count; ++i) {
    const Action* action = actions[static_cast<std::size_t>(i)].get();
    if (!action) continue;
    for (int e = 0; e < action->NumEndings(); ++e) {
      const ActionEnd ending = action->DesignedEnding(e).Resolved();
      if (ending.resultAction != ResultAction::Skip) continue;
      if (ending.skipAction >= 0 && ending.skipAction < count) continue;
      const std::string pointer = listName.empty() ? "/actions/" + std::to_string(i) : std::string();
      report.Warning(file, pointer,
                     (listName.empty() ? "" : listName + ", action " + std::to_string(i) + ": ") +
                         "skips to action " + std::to_string(ending.skipAction) + ", outside the list of " +
                         std::to_string(count) + " actions: running it ends the list there");
    }
  }
}

// Every asset file reads as an action-list asset; its kinds must be known (the reader reports those that
// are not as errors) and its skips must stay inside it.
void CheckActionListAssets(Platform::GameData& data, Platform::DataLoader& loader, Platform::World&) {
  const std::string folder(ActionListAsset::kFolder);
  for (const std::string& path : data.ListFiles(".json")) {
    if (path.rfind(folder, 0) != 0) continue;
    ActionListAsset asset;
    if (!loader.LoadRecord(path, asset)) continue;
    CheckSkipTargets(data.Report(), path, "", asset.actions);
  }
}

// The lists placed in the built scenes.
void CheckSceneActionLists(Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
  for (Platform::Scene* scene : world.Scenes()) {
    if (scene->Path().empty()) continue;
    for (Object* object : scene->Objects())
      for (ActionList* list : object->GetComponents<ActionList>())
        CheckSkipTargets(data.Report(), scene->Path(), "ActionList '" + object->Name() + "'", list->actions);
  }
}

}  // namespace

void AddFrameworkDataChecks(Platform::DataCheck& check) {
  check.AddCheck(CheckReferences);
  check.AddCheck(CheckConstantIDs);
  check.AddCheck(CheckActionListAssets);
  check.AddCheck(CheckSceneActionLists);
}

}  // namespace PX
