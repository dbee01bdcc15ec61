#include "px/core/FrameworkDataCheck.h"

#include <map>
#include <string>
#include <vector>

#include "platform/data/DataCheck.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/world/World.h"
#include "px/core/References.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/inventory/InventoryManager.h"
#include "px/menus/MenuManager.h"
#include "px/persistence/ConstantID.h"
#include "px/scenes/SceneManager.h"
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

}  // namespace

void AddFrameworkDataChecks(Platform::DataCheck& check) {
  check.AddCheck(CheckReferences);
  check.AddCheck(CheckConstantIDs);
}

}  // namespace PX
