#include "px/core/FrameworkDataCheck.h"

#include "platform/data/DataCheck.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "px/core/References.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/inventory/InventoryManager.h"
#include "px/menus/MenuManager.h"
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

}  // namespace

void AddFrameworkDataChecks(Platform::DataCheck& check) {
  check.AddCheck(CheckReferences);
}

}  // namespace PX
