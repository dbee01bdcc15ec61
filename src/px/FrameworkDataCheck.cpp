#include "px/FrameworkDataCheck.h"

#include <algorithm>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/NearestName.h"
#include "platform/base/NumberText.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataCheck.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "platform/data/RecordLabels.h"
#include "platform/input/InputMap.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/DataCheckCodes.h"
#include "px/characters/NavigationDataCheck.h"
#include "px/core/RecordKinds.h"
#include "px/core/References.h"
#include "px/core/Resources.h"
#include "px/core/SettingsManager.h"
#include "px/interaction/CursorManager.h"
#include "px/interaction/HotspotDataCheck.h"
#include "px/inventory/Container.h"
#include "px/inventory/InventoryDataCheck.h"
#include "px/inventory/InventoryManager.h"
#include "px/menus/MenuManager.h"
#include "px/persistence/ConstantID.h"
#include "px/scenes/ChooseSceneBy.h"
#include "px/scenes/SceneManager.h"
#include "px/scenes/SceneSettings.h"
#include "px/scripting/ActionCatalogue.h"
#include "px/scripting/ActionDataLinks.h"
#include "px/scripting/ActionList.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListTarget.h"
#include "px/scripting/ActionsManager.h"
#include "px/scripting/GVar.h"
#include "px/scripting/LocalVariables.h"
#include "px/scripting/VariablesManager.h"
#include "px/scripting/actions/ActionInputCheck.h"
#include "px/scripting/actions/ActionRunActionList.h"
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

// The inventory definitions, once References has been read: what containers in the scenes may hold.
using InventorySeen = std::optional<InventoryManager>;

// Designers name variables by label, so a label may be used once in each set of variables.
void CheckVariableLabels(Platform::DataReport& report, const std::string& file, const std::string& scope,
                         const std::vector<GVar>& vars) {
  for (std::size_t i = 0; i < vars.size(); ++i) {
    if (vars[i].label.empty()) continue;
    for (std::size_t j = 0; j < i; ++j) {
      if (vars[j].label != vars[i].label) continue;
      report.Error(file, "",
                   "the " + scope + " variables " + std::to_string(vars[j].id) + " and " +
                       std::to_string(vars[i].id) + " have the same label '" + vars[i].label + "'");
      break;
    }
  }
}

// A record named by label needs a label of its own: a second record with it could never be named, and a
// label of digits only reads as an ID.
template <class T>
void CheckRecordLabels(Platform::DataReport& report, const std::string& file, const std::string& list,
                       const std::vector<T>& records, std::string T::*label, const char* kind) {
  std::map<std::string, std::size_t> first;
  for (std::size_t i = 0; i < records.size(); ++i) {
    const std::string& text = records[i].*label;
    if (text.empty()) continue;
    const std::string at = "/" + list + "/" + std::to_string(i) + "/label";
    if (std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; }))
      report.Error(file, at,
                   "the " + std::string(kind) + " label '" + text + "' is all digits: it reads as an ID");
    auto [found, added] = first.emplace(text, i);
    if (!added)
      report.Error(file, at,
                   "the " + std::string(kind) + " label '" + text + "' is also " + list + "/" +
                       std::to_string(found->second) + "'s: fields naming it find that one");
  }
}

// The names input.json defines, read quietly (the platform's check reports the file's own faults).
// Unset when the game has no input.json, so no name can be held against it.
std::optional<Platform::InputMap> ReadInputNames(Platform::GameData& data) {
  if (!data.Exists("input.json")) return std::nullopt;
  std::optional<std::string> text = data.ReadText("input.json");
  if (!text) return std::nullopt;
  Platform::DataReport quiet(Platform::DataMode::Check);
  return Platform::InputMap::Parse(*text, "input.json", quiet);
}

// Active inputs are saved by ID, so IDs must differ; the names they read should be defined.
void CheckActiveInputs(Platform::DataReport& report, const std::string& file, const SettingsManager& settings,
                       const std::optional<Platform::InputMap>& inputs) {
  std::map<int, int> seen;
  for (std::size_t i = 0; i < settings.activeInputs.size(); ++i) {
    const ActiveInput& input = settings.activeInputs[i];
    const std::string at = "/activeInputs/" + std::to_string(i);
    if (input.ID > 0 && !seen.emplace(input.ID, static_cast<int>(i)).second)
      report.Error(file, at + "/ID",
                   "active input ID " + std::to_string(input.ID) + " is already used by active input " +
                       std::to_string(seen[input.ID]));
    if (!input.inputName.empty() && !(inputs && inputs->IsDefined(input.inputName)))
      report.Warning(file, at + "/inputName", "'" + input.inputName + "' is not defined in input.json",
                     CheckCode::kInputName);
  }
}

// Characters stop within destinationAccuracy of where they walk to.
void CheckMovementSettings(Platform::DataReport& report, const std::string& file,
                           const SettingsManager& settings) {
  if (!(settings.destinationAccuracy >= 0.f && settings.destinationAccuracy <= 1.f))
    report.Warning(
        file, "/destinationAccuracy",
        "destinationAccuracy outside 0..1 is taken as the nearer end (1.1 or more would never let a "
        "character arrive)");
}

void CheckReferences(Platform::GameData& data, Platform::DataLoader& loader, GlobalVariablesSeen& globals,
                     HotspotManagersSeen& managers, InventorySeen& inventorySeen) {
  const char* file = "References.json";
  if (!data.Exists(file)) {
    data.Report().Warning(file, "", "no References file: the game starts without its managers",
                          CheckCode::kNoReferences);
    return;
  }
  References references;
  if (!loader.LoadRecord(file, references)) return;
  ActionsManager actions;
  if (CheckManager(data, loader, references.actionsManager, actions))
    CheckActionKindNames(data.Report(), Resources::FileOf(references.actionsManager.path), actions);
  CheckManager(data, loader, references.sceneManager);
  auto settings = std::make_shared<SettingsManager>();
  if (CheckManager(data, loader, references.settingsManager, *settings)) {
    const std::string settingsFile = Resources::FileOf(references.settingsManager.path);
    CheckActiveInputs(data.Report(), settingsFile, *settings, ReadInputNames(data));
    CheckRecordLabels(data.Report(), settingsFile, "activeInputs", settings->activeInputs,
                      &ActiveInput::label, RecordKinds::kActiveInput);
    CheckMovementSettings(data.Report(), Resources::FileOf(references.settingsManager.path), *settings);
    managers.settings = settings;
  }
  InventoryManager inventory;
  if (CheckManager(data, loader, references.inventoryManager, inventory)) {
    std::vector<int> playerIDs;
    for (const PlayerPrefab& player : settings->players) playerIDs.push_back(player.ID);
    InventoryDataCheck::CheckManager(data.Report(), Resources::FileOf(references.inventoryManager.path),
                                     inventory, playerIDs);
    CheckRecordLabels(data.Report(), Resources::FileOf(references.inventoryManager.path), "bins",
                      inventory.bins, &InvBin::label, RecordKinds::kInventoryCategory);
    inventorySeen = std::move(inventory);
  }
  VariablesManager variables;
  if (CheckManager(data, loader, references.variablesManager, variables)) {
    CheckVariableLabels(data.Report(), Resources::FileOf(references.variablesManager.path), "global",
                        variables.vars);
    globals = std::move(variables.vars);
  }
  SpeechManager speech;
  if (CheckManager(data, loader, references.speechManager, speech)) {
    speech.SyncLanguageData();
    const std::string speechFile = Resources::FileOf(references.speechManager.path);
    CheckSpeechLines(data, speechFile, speech);
    CheckRecordLabels(data.Report(), speechFile, "lines", speech.lines, &SpeechLine::label,
                      RecordKinds::kSpeechLine);
    CheckRecordLabels(data.Report(), speechFile, "speechTags", speech.speechTags, &SpeechTag::label,
                      RecordKinds::kSpeechTag);
    CheckSpeechActions(data, speech);
  }
  auto cursor = std::make_shared<CursorManager>();
  if (CheckManager(data, loader, references.cursorManager, *cursor)) {
    CheckRecordLabels(data.Report(), Resources::FileOf(references.cursorManager.path), "cursorIcons",
                      cursor->cursorIcons, &CursorIcon::label, RecordKinds::kCursorIcon);
    managers.cursor = cursor;
  }
  CheckManager(data, loader, references.menuManager);
}

// Scenes, lists and the managers themselves may name records by label, so the managers that hold them are
// read (on the side: their own problems are reported by CheckReferences) before anything else, each before
// those that may name its records: the speech lines, the cursor icons, the inventory, the settings.
void ReadRecordLabels(Platform::GameData& data, Platform::DataLoader&, Platform::World&) {
  if (!data.Exists("References.json")) return;
  Platform::GameData quiet(data.Root(), Platform::DataMode::Check);  // collects, never logs
  Platform::DataLoader quietLoader(quiet, Platform::Runtime::Current().Types());
  References references;
  if (!quietLoader.LoadRecord("References.json", references)) return;
  SpeechManager speech;
  CheckManager(quiet, quietLoader, references.speechManager, speech);
  CursorManager cursor;
  CheckManager(quiet, quietLoader, references.cursorManager, cursor);
  InventoryManager inventory;
  CheckManager(quiet, quietLoader, references.inventoryManager, inventory);
  SettingsManager settings;
  CheckManager(quiet, quietLoader, references.settingsManager, settings);
}

// Containers hold items the inventory defines, within their categories and slots.
void CheckContainers(Platform::GameData& data, Platform::World& world, const InventorySeen& inventory) {
  if (!inventory) return;
  for (Platform::Scene* scene : world.Scenes()) {
    if (scene->Path().empty()) continue;
    for (Object* object : scene->Objects())
      for (Container* container : object->GetComponents<Container>())
        InventoryDataCheck::CheckContainer(data.Report(), scene->Path(),
                                           "the Container of '" + object->Name() + "'", *container,
                                           *inventory);
  }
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
  const std::vector<ActionParameter>* parameters = nullptr;   // the list's own, when it uses them
  const std::optional<Platform::InputMap>* inputs = nullptr;  // the names of input.json, when known
  const ActionListAssetLookup* assets = nullptr;              // the asset files read, by path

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
                               " actions: running it ends the list there",
                           CheckCode::kSkipOutside);
  }
}

bool HasVariable(const std::vector<GVar>& vars, int id) {
  for (const GVar& var : vars)
    if (var.id == id) return true;
  return false;
}

const GVar* FindVariable(const std::vector<GVar>& vars, std::string_view label) {
  for (const GVar& var : vars)
    if (var.label == label) return &var;
  return nullptr;
}

std::vector<std::string> LabelsOf(const std::vector<GVar>& vars) {
  std::vector<std::string> labels;
  for (const GVar& var : vars) labels.push_back(var.label);
  return labels;
}

const Object* ObjectWithConstantID(const Platform::Scene& scene, int constantID) {
  for (Object* object : scene.Objects())
    for (ConstantID* id : object->GetComponents<ConstantID>())
      if (id->constantID == constantID) return object;
  return nullptr;
}

bool SceneHasConstantID(const Platform::Scene& scene, int constantID) {
  return ObjectWithConstantID(scene, constantID) != nullptr;
}

// The variables an action names, by ID or label, must exist where it looks for them.
void CheckVariableLinks(const ListContext& context, int index, const Action& action,
                        const ActionDataLinks& links) {
  for (const ActionDataLinks::VariableLink& link : links.Variables()) {
    const bool global = link.location == VariableLocation::Global;
    const std::vector<GVar>* vars = global ? context.globals : context.locals;
    if (!vars) continue;
    const std::string scope = global ? "global" : "local";
    if (!link.label.empty()) {
      if (FindVariable(*vars, link.label)) continue;
      context.report.Error(context.file, context.Pointer(index),
                           context.Prefix(index) + "'" + action.CategoryAndTitle() + "' names " + scope +
                               " variable '" + std::string(link.label) + "' (" + std::string(link.field) +
                               "), which does not exist" + Platform::DidYouMean(link.label, LabelsOf(*vars)));
      continue;
    }
    if (HasVariable(*vars, link.variableID)) continue;
    context.report.Error(context.file, context.Pointer(index),
                         context.Prefix(index) + "'" + action.CategoryAndTitle() + "' names " + scope +
                             " variable " + std::to_string(link.variableID) + " (" + std::string(link.field) +
                             "), which does not exist");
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
        context.report.Warning(context.file, context.Pointer(index), what + "names no action-list asset",
                               CheckCode::kNoList);
      continue;
    }
    if (target.actionList || target.actionListParameterID >= 0) continue;
    if (target.actionListConstantID == 0) {
      context.report.Warning(context.file, context.Pointer(index), what + "names no action list",
                             CheckCode::kNoList);
    } else if (context.scene && !SceneHasConstantID(*context.scene, target.actionListConstantID)) {
      context.report.Error(context.file, context.Pointer(index),
                           what + "names the list with constant ID " +
                               std::to_string(target.actionListConstantID) + ", which is not in the scene");
    }
  }
}

// A scene list's action naming an object by constant ID needs that object in the scene, carrying the
// component the action works on. (An asset's list runs in whichever scene is open, so it is not held to one.)
void CheckObjectLinks(const ListContext& context, int index, const Action& action,
                      const ActionDataLinks& links) {
  if (!context.scene) return;
  for (const ActionDataLinks::ObjectLink& link : links.Objects()) {
    const std::string what = context.Prefix(index) + "'" + action.CategoryAndTitle() + "' ";
    const std::string component(link.needs->name);
    if (link.constantID == 0) {
      context.report.Error(context.file, context.Pointer(index),
                           what + "names no " + component + " (" + std::string(link.field) + " is 0)");
      continue;
    }
    const Object* found = ObjectWithConstantID(*context.scene, link.constantID);
    const std::string named = "names the object with constant ID " + std::to_string(link.constantID) + " (" +
                              std::string(link.field) + ")";
    if (!found)
      context.report.Error(context.file, context.Pointer(index),
                           what + named + ", which is not in the scene");
    else if (!found->GetComponent(*link.needs))
      context.report.Error(context.file, context.Pointer(index),
                           what + named + ", '" + found->Name() + "', which has no " + component);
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
      context.report.Error(
          context.file, context.Pointer(index),
          what + "names scene number " + std::to_string(link.number) + " (" + std::string(link.field) +
              "), but the build list has " + std::to_string(build.size()) + " scenes" +
              (build.empty() ? std::string() : " (0 to " + std::to_string(build.size() - 1) + ")"));
      continue;
    }
    if (link.name.empty() || link.name.find('[') != std::string_view::npos) continue;
    if (std::find(build.begin(), build.end(), link.name) != build.end()) continue;
    context.report.Error(context.file, context.Pointer(index),
                         what + "names the scene '" + std::string(link.name) + "' (" +
                             std::string(link.field) + "), which is not in the build list" +
                             Platform::DidYouMean(link.name, build));
  }
}

// The actions no path from the first one reaches: each ending leads on (a disabled action passes on to
// the next), an empty slot or a Stop ends the path.
std::vector<int> UnreachableActions(const Action::Actions& actions) {
  const int count = static_cast<int>(actions.size());
  std::vector<char> reached(actions.size(), 0);
  std::vector<int> pending;
  auto reach = [&](int i) {
    if (i >= 0 && i < count && !reached[static_cast<std::size_t>(i)]) {
      reached[static_cast<std::size_t>(i)] = 1;
      pending.push_back(i);
    }
  };
  reach(0);
  while (!pending.empty()) {
    const int i = pending.back();
    pending.pop_back();
    const Action* action = actions[static_cast<std::size_t>(i)].get();
    if (!action) continue;
    if (!action->isEnabled) {
      reach(i + 1);
      continue;
    }
    for (int e = 0; e < action->NumEndings(); ++e) {
      const ActionEnd ending = action->DesignedEnding(e).Resolved();
      if (ending.resultAction == ResultAction::Continue) reach(i + 1);
      if (ending.resultAction == ResultAction::Skip) reach(ending.skipAction);
    }
  }
  std::vector<int> unreached;
  for (int i = 0; i < count; ++i)
    if (!reached[static_cast<std::size_t>(i)] && actions[static_cast<std::size_t>(i)]) unreached.push_back(i);
  return unreached;
}

void CheckReachable(const ListContext& context, const Action::Actions& actions) {
  for (int i : UnreachableActions(actions)) {
    const Action& action = *actions[static_cast<std::size_t>(i)];
    context.report.Warning(context.file, context.Pointer(i),
                           context.Prefix(i) + "no path from the first action reaches '" +
                               action.CategoryAndTitle() + "'" +
                               (action.label.empty() ? std::string() : " ('" + action.label + "')"),
                           CheckCode::kUnreachable);
  }
}

// Fields the kind does not read: the single ending of a kind with endings of its own, and a "Run list"
// ending with nothing to run.
void CheckIgnoredFields(const ListContext& context, int index, const Action& action) {
  const bool ownEndings = action.NumEndings() != 1 || action.HasSeveralEndings();
  if (ownEndings &&
      (action.endAction != ResultAction::Continue || action.skipAction != -1 || !action.skipLabel.empty()))
    context.report.Warning(context.file, context.Pointer(index),
                           context.Prefix(index) + "'" + action.CategoryAndTitle() +
                               "' has endings of its own: its endAction and skipAction are ignored",
                           CheckCode::kIgnoredField);
  for (int e = 0; e < action.NumEndings(); ++e) {
    const ActionEnd ending = action.DesignedEnding(e);
    if (ending.resultAction != ResultAction::RunCutscene) continue;
    if (ending.linkedCutscene || !ending.linkedAsset.path.empty()) continue;
    context.report.Warning(context.file, context.Pointer(index),
                           context.Prefix(index) + "'" + action.CategoryAndTitle() + "' ending " +
                               std::to_string(e) + " runs a list but names none: it ends the list",
                           CheckCode::kNoList);
  }
}

// Collects every text field of a value, nested records and lists included.
class TextFields final : public Platform::FieldVisitor {
 public:
  std::vector<std::string> texts;

  void Value(std::string_view, std::string& v) override { texts.push_back(v); }
  void Value(std::string_view, bool&) override {}
  void Value(std::string_view, int&) override {}
  void Value(std::string_view, float&) override {}
  void Value(std::string_view, double&) override {}
  void Value(std::string_view, Vector2&) override {}
  void Value(std::string_view, Vector3&) override {}
  void Value(std::string_view, Quaternion&) override {}
  void Value(std::string_view, Color&) override {}
  void Enum(std::string_view, int&, const Platform::EnumInfo&) override {}
  void Reference(std::string_view, RefBase&, const Platform::TypeInfo&) override {}
  void Asset(std::string_view, Platform::AssetSlot&) override {}
  void Record(std::string_view, Platform::RecordAccess& record) override { record.Visit(*this); }
  void List(std::string_view, Platform::ListAccess& list) override {
    for (std::size_t i = 0; i < list.Size(); ++i) list.VisitElement(i, *this);
  }
  void Owned(std::string_view, Platform::OwnedAccess&) override {}
};

// What a token names ("[var:Coins]" names "Coins"), for every token of that opening in the text.
std::vector<std::string> TokenNames(const std::string& text, std::string_view opening) {
  std::vector<std::string> names;
  for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at + 1)) {
    const std::size_t start = at + opening.size();
    const std::size_t close = text.find(']', start);
    if (close == std::string::npos) break;
    names.push_back(text.substr(start, close - start));
  }
  return names;
}

bool ReadsAsNumber(const std::string& name, int& number) {
  return Platform::ParseInt(name, number);
}

// Whether a variable set has the variable a token names, by ID or by label.
bool NamesVariable(const std::vector<GVar>& vars, const std::string& name) {
  int id = 0;
  return ReadsAsNumber(name, id) ? HasVariable(vars, id) : FindVariable(vars, name) != nullptr;
}

bool NamesParameter(const std::vector<ActionParameter>& parameters, const std::string& name) {
  int id = 0;
  const bool byNumber = ReadsAsNumber(name, id);
  for (const ActionParameter& parameter : parameters)
    if (byNumber ? parameter.ID == id : parameter.label == name) return true;
  return false;
}

// What is wrong with a line token's label (empty when it names a line, or is a number): the speech manager's
// labels were published before the scenes were read.
std::string LineLabelProblem(const std::string& name) {
  int id = 0;
  if (ReadsAsNumber(name, id)) return {};
  const auto* labels = Platform::Runtime::Current().FindState<Platform::RecordLabels>();
  if (!labels || !labels->Knows(RecordKinds::kSpeechLine)) return {};
  if (labels->Find(RecordKinds::kSpeechLine, name)) return {};
  return "names no speech line" + Platform::DidYouMean(name, labels->LabelsOf(RecordKinds::kSpeechLine));
}

// Tokens in the action's texts must name variables and parameters that exist (a token that names nothing
// stays in the text as written).
void CheckTokens(const ListContext& context, int index, Action& action) {
  TextFields fields;
  action.VisitFields(fields);
  auto report = [&](const std::string& token, const std::string& why) {
    context.report.Warning(context.file, context.Pointer(index),
                           context.Prefix(index) + "'" + action.CategoryAndTitle() + "': the token '" +
                               token + "' " + why + ", so it is shown as written",
                           CheckCode::kToken);
  };
  for (const std::string& text : fields.texts) {
    if (text.find('[') == std::string::npos) continue;
    for (std::string_view opening : {"[var:", "[Var:"})
      for (const std::string& name : TokenNames(text, opening))
        if (context.globals && !NamesVariable(*context.globals, name))
          report(std::string(opening) + name + "]",
                 "names no global variable" + Platform::DidYouMean(name, LabelsOf(*context.globals)));
    for (const std::string& name : TokenNames(text, "[localvar:"))
      if (context.locals && !NamesVariable(*context.locals, name))
        report("[localvar:" + name + "]", "names no local variable of the scene" +
                                              Platform::DidYouMean(name, LabelsOf(*context.locals)));
    for (const std::string& name : TokenNames(text, "[line:"))
      if (std::string why = LineLabelProblem(name); !why.empty()) report("[line:" + name + "]", why);
    for (std::string_view opening : {"[param:", "[paramlabel:"})
      for (const std::string& name : TokenNames(text, opening)) {
        if (!context.parameters)
          report(std::string(opening) + name + "]", "names a parameter, but the list has none");
        else if (!NamesParameter(*context.parameters, name))
          report(std::string(opening) + name + "]", "names no parameter of the list");
      }
  }
}

// An input check should read a name input.json defines.
void CheckInputName(const ListContext& context, int index, const Action& action) {
  const auto* check = dynamic_cast<const ActionInputCheck*>(&action);
  if (!check || check->inputName.empty() || !context.inputs) return;
  if (*context.inputs && (*context.inputs)->IsDefined(check->inputName)) return;
  context.report.Warning(context.file,
                         context.Pointer(index) + (context.listName.empty() ? "/inputName" : ""),
                         context.Prefix(index) + "'" + check->inputName + "' is not defined in input.json",
                         CheckCode::kInputName);
}

// The values a "Run" sends go to the target's parameters they name. Lists of the scenes whose target is
// another list of the scene were settled when the scene was built (and reported there); the rest need the
// assets, which only the check has read.
void CheckSentParameters(const ListContext& context, int index, Action& action) {
  auto* run = dynamic_cast<ActionRunActionList*>(&action);
  if (!run || run->SendsInTargetOrder() || !context.assets) return;
  std::vector<Platform::ReadProblem> problems;
  run->SettleLinks(*context.assets, problems);
  for (const Platform::ReadProblem& problem : problems) {
    const bool inAsset = context.listName.empty();
    context.report.Problem(context.file, inAsset ? context.Pointer(index) + problem.pointer : std::string(),
                           context.Prefix(index) +
                               (inAsset ? std::string() : "'" + action.CategoryAndTitle() + "' ") +
                               problem.message,
                           problem.warningCode);
  }
}

void CheckActions(const ListContext& context, const Action::Actions& actions) {
  const int count = static_cast<int>(actions.size());
  CheckReachable(context, actions);
  for (int i = 0; i < count; ++i) {
    Action* action = actions[static_cast<std::size_t>(i)].get();
    if (!action) continue;
    CheckSkipTargets(context, i, *action, count);
    CheckIgnoredFields(context, i, *action);
    CheckTokens(context, i, *action);
    ActionDataLinks links;
    action->CollectDataLinks(links);
    CheckVariableLinks(context, i, *action, links);
    CheckListLinks(context, i, *action, links);
    CheckSceneLinks(context, i, *action, links);
    CheckObjectLinks(context, i, *action, links);
    CheckInputName(context, i, *action);
    CheckSentParameters(context, i, *action);
  }
}

// --- Loops of linked lists -------------------------------------------------------------------------------

// An action that surely returns at once: it does not wait on its own, and its kind never does (the
// variable kinds, the checks, comments). Others might wait, so a loop through them may be intended.
bool IsSurelyInstant(const Action& action) {
  if (action.willWait) return false;
  const ActionKindInfo* info = ActionCatalogue::Find(action.Type().name);
  if (!info) return false;
  return info->category == ActionCategory::Variable || info->isCheck || info->className == "ActionComment";
}

// One list of the game, as a node of the graph of linked endings ("RunCutscene").
struct LinkNode {
  std::string name;  // for the report
  std::string file;
  std::string pointer;
  bool allInstant = true;
  std::vector<std::string> links;                          // keys of the nodes its endings run
  std::vector<std::pair<std::string, int>> withoutEffect;  // (kind, index) of actions that do nothing yet
};

using LinkGraph = std::map<std::string, LinkNode>;

void AddLinkNode(LinkGraph& graph, std::string key, LinkNode node, const Action::Actions& actions,
                 const std::map<const ActionList*, std::string>& sceneKeys) {
  for (std::size_t i = 0; i < actions.size(); ++i) {
    const Action* action = actions[i].get();
    if (!action) continue;
    if (!ActionCatalogue::HasEffectYet(action->Type().name))
      node.withoutEffect.emplace_back(std::string(action->Type().name), static_cast<int>(i));
    if (!IsSurelyInstant(*action)) node.allInstant = false;
    if (action->endAction != ResultAction::RunCutscene) continue;
    if (!action->linkedAsset.path.empty()) {
      node.links.push_back(Resources::FileOf(action->linkedAsset.path));
    } else if (const ActionList* list = action->linkedCutscene.Get()) {
      if (auto it = sceneKeys.find(list); it != sceneKeys.end()) node.links.push_back(it->second);
    }
  }
  graph.emplace(std::move(key), std::move(node));
}

// A loop of linked lists whose actions are all instant runs without end, a thousand steps a frame: warns
// once per loop, at its first list.
void WarnOfInstantLoops(Platform::DataReport& report, const LinkGraph& graph) {
  enum class Mark { New, OnPath, Done };
  std::map<std::string, Mark> marks;
  std::vector<std::string> path;
  // Depth first, without recursion: a frame is a node and the index of its next link.
  for (const auto& [start, unused] : graph) {
    if (marks[start] != Mark::New) continue;
    std::vector<std::pair<std::string, std::size_t>> stack{{start, 0}};
    marks[start] = Mark::OnPath;
    path.assign(1, start);
    while (!stack.empty()) {
      auto& [key, next] = stack.back();
      const LinkNode& node = graph.at(key);
      if (!node.allInstant || next >= node.links.size()) {
        marks[key] = Mark::Done;
        stack.pop_back();
        path.pop_back();
        continue;
      }
      const std::string target = node.links[next++];
      auto found = graph.find(target);
      if (found == graph.end() || !found->second.allInstant) continue;
      if (marks[target] == Mark::OnPath) {
        auto first = std::find(path.begin(), path.end(), target);
        std::string loop;
        for (auto it = first; it != path.end(); ++it) loop += graph.at(*it).name + " -> ";
        loop += found->second.name;
        report.Warning(found->second.file, found->second.pointer,
                       "a loop of linked lists whose actions are all instant: " + loop +
                           "; it runs without end, " + std::to_string(ActionList::kMaxInstantStepsPerFrame) +
                           " steps a frame",
                       CheckCode::kInstantLoop);
        continue;
      }
      if (marks[target] == Mark::Done) continue;
      marks[target] = Mark::OnPath;
      path.push_back(target);
      stack.emplace_back(target, 0);
    }
  }
}

// The asset files of the game as read, by the path actions name them with ("actionlists/Intro").
using AssetsSeen = std::map<std::string, std::unique_ptr<ActionListAsset>>;

ActionListAssetLookup LookupIn(const AssetsSeen& assets) {
  return [&assets](const AssetRef<ActionListAsset>& slot) -> const ActionListAsset* {
    std::string path = slot.path;
    if (path.size() > 5 && path.ends_with(".json")) path.resize(path.size() - 5);
    auto it = assets.find(path);
    return it == assets.end() ? nullptr : it->second.get();
  };
}

// Every asset file reads as an action-list asset; its kinds must be known (the reader reports those that
// are not as errors), its skips must stay inside it and what it names must exist. All are read first, so
// that each can be held against the assets it runs.
void CheckActionListAssets(Platform::GameData& data, Platform::DataLoader& loader,
                           const GlobalVariablesSeen& globals, LinkGraph& graph, AssetsSeen& assets) {
  const std::string folder(ActionListAsset::kFolder);
  for (const std::string& path : data.ListFiles(".json")) {
    if (path.rfind(folder, 0) != 0) continue;
    auto asset = std::make_unique<ActionListAsset>();
    if (!loader.LoadRecord(path, *asset)) continue;
    const std::string key = path.substr(0, path.size() - 5);
    asset->name = key.substr(folder.size());
    assets[key] = std::move(asset);
  }
  const ActionListAssetLookup lookup = LookupIn(assets);
  const std::optional<Platform::InputMap> inputs = ReadInputNames(data);
  for (auto& [key, asset] : assets) {
    const std::string path = key + ".json";
    CheckActions({data.Report(), path, "", globals ? &*globals : nullptr, nullptr, nullptr, &data.BuildList(),
                  asset->useParameters ? &asset->parameters : nullptr, &inputs, &lookup},
                 asset->actions);
    AddLinkNode(graph, path, {path, path, ""}, asset->actions, {});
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
                           const GlobalVariablesSeen& globals, const AssetsSeen& assets) {
  const ActionListAssetLookup lookup = LookupIn(assets);
  for (Platform::Scene* scene : world.Scenes()) {
    if (scene->Path().empty()) continue;
    const std::vector<GVar>* locals = SceneLocalVariables(*scene);
    if (locals) CheckVariableLabels(data.Report(), scene->Path(), "local", *locals);
    const std::optional<Platform::InputMap> inputs = ReadInputNames(data);
    for (Object* object : scene->Objects())
      for (ActionList* list : object->GetComponents<ActionList>())
        CheckActions({data.Report(), scene->Path(), "ActionList '" + object->Name() + "'",
                      globals ? &*globals : nullptr, locals, scene, &data.BuildList(),
                      list->useParameters ? &list->parameters : nullptr, &inputs, &lookup},
                     list->actions);
  }
}

// Fields that a component's source setting makes it ignore: the asset fields of scene settings or a list
// that run scene lists, and the scene-list fields of those that run assets.
void CheckIgnoredSourceFields(Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
  auto warn = [&](const Platform::Scene& scene, const Object& object, const std::string& what) {
    data.Report().Warning(scene.Path(), "", "object '" + object.Name() + "': " + what,
                          CheckCode::kIgnoredField);
  };
  for (Platform::Scene* scene : world.Scenes()) {
    if (scene->Path().empty()) continue;  // the checker's own scene of templates
    for (Object* object : scene->Objects()) {
      for (const SceneSettings* settings : object->GetComponents<SceneSettings>()) {
        const bool assets = settings->actionListSource == ActionListSource::AssetFile;
        const char* ignoring = assets ? "AssetFile, so it runs assets" : "InScene, so it runs scene lists";
        auto ignored = [&](const char* field) {
          warn(*scene, *object,
               std::string("SceneSettings' ") + field + " is ignored: its actionListSource is " + ignoring);
        };
        if (!assets && !settings->actionListAssetOnStart.path.empty()) ignored("actionListAssetOnStart");
        if (!assets && !settings->actionListAssetOnVarChange.path.empty())
          ignored("actionListAssetOnVarChange");
        if (assets && settings->cutsceneOnStart) ignored("cutsceneOnStart");
        if (assets && settings->cutsceneOnVarChange) ignored("cutsceneOnVarChange");
      }
      for (const ActionList* list : object->GetComponents<ActionList>()) {
        if (list->source == ActionListSource::InScene && !list->assetFile.path.empty())
          warn(*scene, *object,
               "ActionList's assetFile is ignored: its source is InScene, so it runs its own actions");
        if (list->source == ActionListSource::AssetFile && !list->actions.empty())
          warn(*scene, *object,
               "ActionList's own actions are ignored: its source is AssetFile, so it runs its asset");
      }
    }
  }
}

// The scene lists of the check's world, by the key of their node.
std::map<const ActionList*, std::string> SceneListKeys(Platform::World& world) {
  std::map<const ActionList*, std::string> keys;
  for (Platform::Scene* scene : world.Scenes())
    for (Object* object : scene->Objects())
      for (ActionList* list : object->GetComponents<ActionList>())
        keys.emplace(list, scene->Path() + " ActionList '" + object->Name() + "'");
  return keys;
}

// One note per kind that has no effect yet, at its first use, listing every list that uses it.
void NoteKindsWithoutEffect(Platform::DataReport& report, const LinkGraph& graph) {
  struct Use {
    std::string file;
    std::string pointer;
    std::string place;
  };
  std::map<std::string, std::vector<Use>> uses;
  for (const auto& [key, node] : graph) {
    if (node.file.empty()) continue;  // the checker's own scene of templates
    for (const auto& [kind, index] : node.withoutEffect) {
      const bool asset = node.file == key;  // an asset's node is keyed by its file
      uses[kind].push_back({node.file, asset ? "/actions/" + std::to_string(index) : std::string(),
                            (asset ? node.file + " action " : key + ", action ") + std::to_string(index)});
    }
  }
  constexpr std::size_t kPlacesNamed = 8;
  for (const auto& [kind, places] : uses) {
    const ActionKindInfo* info = ActionCatalogue::Find(kind);
    std::string where;
    for (std::size_t i = 0; i < places.size() && i < kPlacesNamed; ++i)
      where += (i ? "; " : "") + places[i].place;
    if (places.size() > kPlacesNamed)
      where += "; and " + std::to_string(places.size() - kPlacesNamed) + " more";
    report.Warning(places.front().file, places.front().pointer,
                   kind + " ('" + (info ? ActionCatalogue::FullTitle(*info) : kind) +
                       "') has no effect yet: the part of the game it acts on is still to come; used " +
                       std::to_string(places.size()) + (places.size() == 1 ? " time: " : " times: ") + where,
                   CheckCode::kNoEffectYet);
  }
}

void CheckLinkedLoops(LinkGraph& graph, Platform::GameData& data, Platform::World& world) {
  const std::map<const ActionList*, std::string> sceneKeys = SceneListKeys(world);
  for (const auto& [list, key] : sceneKeys)
    AddLinkNode(graph, key, {key, list->GetObject().GetScene().Path(), ""}, list->actions, sceneKeys);
  WarnOfInstantLoops(data.Report(), graph);
  NoteKindsWithoutEffect(data.Report(), graph);
}

}  // namespace

void AddFrameworkDataChecks(Platform::DataCheck& check) {
  // Filled by the first checks, read by those that run after them.
  auto globals = std::make_shared<GlobalVariablesSeen>();
  auto managers = std::make_shared<HotspotManagersSeen>();
  auto inventory = std::make_shared<InventorySeen>();
  auto links = std::make_shared<LinkGraph>();
  auto assets = std::make_shared<AssetsSeen>();
  check.AddSetup(ReadRecordLabels);
  check.AddCheck([globals, managers, inventory](Platform::GameData& data, Platform::DataLoader& loader,
                                                Platform::World&) {
    CheckReferences(data, loader, *globals, *managers, *inventory);
  });
  check.AddCheck([inventory](Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
    CheckContainers(data, world, *inventory);
  });
  check.AddCheck(CheckConstantIDs);
  check.AddCheck(
      [globals, links, assets](Platform::GameData& data, Platform::DataLoader& loader, Platform::World&) {
        CheckActionListAssets(data, loader, *globals, *links, *assets);
      });
  check.AddCheck([globals, assets](Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
    CheckSceneActionLists(data, world, *globals, *assets);
  });
  check.AddCheck([links](Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
    CheckLinkedLoops(*links, data, world);
  });
  check.AddCheck(CheckIgnoredSourceFields);
  AddHotspotDataChecks(check, managers);
  check.AddCheck([managers](Platform::GameData& data, Platform::DataLoader&, Platform::World& world) {
    CheckWalking(data, world, managers->settings.get());
  });
}

}  // namespace PX
