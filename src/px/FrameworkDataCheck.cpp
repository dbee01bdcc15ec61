#include "px/FrameworkDataCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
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
#include "px/scenes/ChooseSceneBy.h"
#include "px/scenes/SceneManager.h"
#include "px/scripting/ActionCatalogue.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListTarget.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/VariablesManager.h"
#include "px/speech/SpeechDataCheck.h"
#include "px/speech/SpeechManager.h"

namespace PX {

namespace {

// Reads the record a References slot names (the reader reports what is wrong in it); false when the slot
// is empty or its file is missing.
template <class T>
bool CheckManager(Platform::GameData& data, Platform::DataLoader& loader, const AssetRef<T>& slot,
                  T& record) {
  if (slot.path.empty()) return false;  // an empty slot is allowed; start-up reports it when it matters
  std::string file = Resources::FileOf(slot.path);
  if (!data.Exists(file)) return false;  // reading References already reported the missing file
  return loader.LoadRecord(file, record);
}

template <class T>
void CheckManager(Platform::GameData& data, Platform::DataLoader& loader, const AssetRef<T>& slot) {
  T record;
  CheckManager(data, loader, slot, record);
}

// The kinds the actions manager lists, and the one a new action gets, must be kinds of the catalogue.
void CheckActionKindNames(Platform::DataReport& report, const std::string& file,
                          const ActionsManager& actions) {
  for (std::size_t i = 0; i < actions.AllActions.size(); ++i) {
    const std::string& name = actions.AllActions[i].fileName;
    if (!ActionCatalogue::Find(name))
      report.Error(file, "/AllActions/" + std::to_string(i) + "/fileName",
                   "'" + name + "' is not a kind of action");
  }
  const std::string defaultName = actions.DefaultClassName();
  if (!defaultName.empty() && !ActionCatalogue::Find(defaultName))
    report.Error(file, "/defaultClassName", "the default kind '" + defaultName + "' is not a kind of action");
}

// The global variables of the game, once References has been read: what actions may name. Unset when
// there is no variables manager to hold them against.
using GlobalVariablesSeen = std::optional<std::vector<GVar>>;

void CheckReferences(Platform::GameData& data, Platform::DataLoader& loader, GlobalVariablesSeen& globals) {
  const char* file = "References.json";
  if (!data.Exists(file)) {
    data.Report().Warning(file, "", "no References file: the game starts without its managers");
    return;
  }
  References references;
  if (!loader.LoadRecord(file, references)) return;
  ActionsManager actions;
  if (CheckManager(data, loader, references.actionsManager, actions))
    CheckActionKindNames(data.Report(), Resources::FileOf(references.actionsManager.path), actions);
  CheckManager(data, loader, references.sceneManager);
  CheckManager(data, loader, references.settingsManager);
  CheckManager(data, loader, references.inventoryManager);
  VariablesManager variables;
  if (CheckManager(data, loader, references.variablesManager, variables)) globals = std::move(variables.vars);
  SpeechManager speech;
  if (CheckManager(data, loader, references.speechManager, speech)) {
    speech.SyncLanguageData();
    CheckSpeechLines(data, Resources::FileOf(references.speechManager.path), speech);
    CheckSpeechActions(data, speech);
  }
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

// Where the actions of one list stand: the file and list that hold them (for the report) and the variables
// they can name. Asset files name an action by its place in the file; scene lists (whose place in the scene
// file is not kept once built) by their object's name. An asset runs in whichever scene starts it, so its
// local variables are not known here.
struct ListContext {
  Platform::DataReport& report;
  std::string file;
  std::string listName;                        // empty for an asset file
  const std::vector<GVar>* globals = nullptr;  // null when there is no variables manager to hold against
  const std::vector<GVar>* locals = nullptr;
  const Platform::Scene* scene = nullptr;
  const std::vector<std::string>* buildList = nullptr;

  std::string Pointer(int index) const {
    return listName.empty() ? "/actions/" + std::to_string(index) : std::string();
  }
  std::string Prefix(int index) const {
    return listName.empty() ? std::string() : listName + ", action " + std::to_string(index) + ": ";
  }
};

// Warns about every Skip ending that leaves the list (running it ends the list there).
void CheckSkipTargets(const ListContext& context, int index, const Action& action, int count) {
  for (int e = 0; e < action.NumEndings(); ++e) {
    const ActionEnd ending = action.DesignedEnding(e).Resolved();
    if (ending.resultAction != ResultAction::Skip) continue;
    if (ending.skipAction >= 0 && ending.skipAction < count) continue;
    context.report.Warning(context.file, context.Pointer(index),
                           context.Prefix(index) + "skips to action " + std::to_string(ending.skipAction) +
                               ", outside the list of " + std::to_string(count) +
                               " actions: running it ends the list there");
  }
}

bool HasVariable(const std::vector<GVar>& vars, int id) {
  for (const GVar& var : vars)
    if (var.id == id) return true;
  return false;
}

bool SceneHasConstantID(const Platform::Scene& scene, int constantID) {
  for (Object* object : scene.Objects())
    for (ConstantID* id : object->GetComponents<ConstantID>())
      if (id->constantID == constantID) return true;
  return false;
}

// The variables an action names must exist where it looks for them.
void CheckVariableLinks(const ListContext& context, int index, const Action& action,
                        const ActionDataLinks& links) {
  for (const ActionDataLinks::VariableLink& link : links.Variables()) {
    const bool global = link.location == VariableLocation::Global;
    const std::vector<GVar>* vars = global ? context.globals : context.locals;
    if (!vars || HasVariable(*vars, link.variableID)) continue;
    context.report.Error(context.file, context.Pointer(index),
                         context.Prefix(index) + "'" + action.CategoryAndTitle() + "' names " +
                             (global ? "global" : "local") + " variable " + std::to_string(link.variableID) +
                             " (" + std::string(link.field) + "), which does not exist");
  }
}

// The lists an action aims at must be named, and a scene list named by constant ID must be in the scene.
void CheckListLinks(const ListContext& context, int index, const Action& action,
                    const ActionDataLinks& links) {
  for (const ActionDataLinks::ListLink& link : links.Lists()) {
    const ActionListTarget& target = *link.target;
    const std::string what = context.Prefix(index) + "'" + action.CategoryAndTitle() + "' ";
    if (target.listSource == ActionListSource::AssetFile) {
      if (target.actionListAsset.path.empty() && target.actionListAssetParameterID < 0)
        context.report.Warning(context.file, context.Pointer(index), what + "names no action-list asset");
      continue;
    }
    if (target.actionList || target.actionListParameterID >= 0) continue;
    if (target.actionListConstantID == 0) {
      context.report.Warning(context.file, context.Pointer(index), what + "names no action list");
    } else if (context.scene && !SceneHasConstantID(*context.scene, target.actionListConstantID)) {
      context.report.Error(context.file, context.Pointer(index),
                           what + "names the list with constant ID " +
                               std::to_string(target.actionListConstantID) + ", which is not in the scene");
    }
  }
}

// The scenes an action changes to must be in the build list. A name with text tokens is settled only
// while running, and a negative number or an empty name changes nothing.
void CheckSceneLinks(const ListContext& context, int index, const Action& action,
                     const ActionDataLinks& links) {
  if (!context.buildList) return;
  const std::vector<std::string>& build = *context.buildList;
  for (const ActionDataLinks::SceneLink& link : links.Scenes()) {
    const std::string what = context.Prefix(index) + "'" + action.CategoryAndTitle() + "' ";
    if (link.chooseSceneBy == ChooseSceneBy::Number) {
      if (link.number < 0 || link.number < static_cast<int>(build.size())) continue;
      context.report.Error(context.file, context.Pointer(index),
                           what + "names scene number " + std::to_string(link.number) + " (" +
                               std::string(link.field) + "), but the build list has " +
                               std::to_string(build.size()) + " scenes");
      continue;
    }
    if (link.name.empty() || link.name.find('[') != std::string_view::npos) continue;
    if (std::find(build.begin(), build.end(), link.name) != build.end()) continue;
    context.report.Error(context.file, context.Pointer(index),
                         what + "names the scene '" + std::string(link.name) + "' (" +
                             std::string(link.field) + "), which is not in the build list");
  }
}

void CheckActions(const ListContext& context, const Action::Actions& actions) {
  const int count = static_cast<int>(actions.size());
  for (int i = 0; i < count; ++i) {
    const Action* action = actions[static_cast<std::size_t>(i)].get();
    if (!action) continue;
    CheckSkipTargets(context, i, *action, count);
    ActionDataLinks links;
    action->CollectDataLinks(links);
    CheckVariableLinks(context, i, *action, links);
    CheckListLinks(context, i, *action, links);
    CheckSceneLinks(context, i, *action, links);
  }
}

// Every asset file reads as an action-list asset; its kinds must be known (the reader reports those that
// are not as errors), its skips must stay inside it and what it names must exist.
void CheckActionListAssets(Platform::GameData& data, Platform::DataLoader& loader,
                           const GlobalVariablesSeen& globals) {
  const std::string folder(ActionListAsset::kFolder);
  for (const std::string& path : data.ListFiles(".json")) {
    if (path.rfind(folder, 0) != 0) continue;
    ActionListAsset asset;
    if (!loader.LoadRecord(path, asset)) continue;
    CheckActions(
        {data.Report(), path, "", globals ? &*globals : nullptr, nullptr, nullptr, &data.BuildList()},
        asset.actions);
  }
}

// The local variables of a scene: those of its LocalVariables component, if it has one.
const std::vector<GVar>* SceneLocalVariables(const Platform::Scene& scene) {
  for (Object* object : scene.Objects())
    if (const LocalVariables* local = object->GetComponent<LocalVariables>()) return &local->localVars;
  return nullptr;
}

// The lists placed in the built scenes.
void CheckSceneActionLists(Platform::GameData& data, Platform::World& world,
                           const GlobalVariablesSeen& globals) {
  for (Platform::Scene* scene : world.Scenes()) {
    if (scene->Path().empty()) continue;
    const std::vector<GVar>* locals = SceneLocalVariables(*scene);
    for (Object* object : scene->Objects())
      for (ActionList* list : object->GetComponents<ActionList>())
        CheckActions({data.Report(), scene->Path(), "ActionList '" + object->Name() + "'",
                      globals ? &*globals : nullptr, locals, scene, &data.BuildList()},
                     list->actions);
  }
}

}  // namespace

void AddFrameworkDataChecks(Platform::DataCheck& check) {
  // Filled by the first check, read by the checks of actions that run after it.
  auto globals = std::make_shared<GlobalVariablesSeen>();
  check.AddCheck([globals](Platform::GameData& data, Platform::DataLoader& loader, Platform::World&) {
    CheckReferences(data, loader, *globals);
  });
  check.AddCheck(CheckConstantIDs);
  check.AddCheck([globals](Platform::GameData& data, Platform::DataLoader& loader, Platform::World&) {
    CheckActionListAssets(data, loader, *globals);
  });
  check.AddCheck([globals](Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
    CheckSceneActionLists(data, world, *globals);
  });
}

}  // namespace PX
