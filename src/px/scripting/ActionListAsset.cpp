#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionLabels.h"

#include <deque>
#include <unordered_map>

#include "platform/app/Engine.h"
#include "platform/base/Runtime.h"
#include "platform/data/DataLoader.h"
#include "platform/data/GameData.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/AdvGame.h"
#include "px/scripting/ParameterBinding.h"
#include "px/scripting/RuntimeActionList.h"

namespace PX {

namespace {

// The assets loaded so far, by path without extension, for the life of the Runtime.
struct LoadedAssets {
  std::unordered_map<std::string, std::unique_ptr<ActionListAsset>> byPath;
  // Loaded assets whose links are still to be settled, with their files. Settling one may load the assets
  // it names, which wait here in turn: so a chain or loop of assets loads in constant stack.
  std::deque<std::pair<ActionListAsset*, std::string>> unsettled;
  bool settling = false;
};

void SettleLoadedAssets(LoadedAssets& loaded, Platform::DataReport& report) {
  if (loaded.settling) return;
  loaded.settling = true;
  std::vector<Platform::ReadProblem> problems;
  while (!loaded.unsettled.empty()) {
    auto [asset, file] = std::move(loaded.unsettled.front());
    loaded.unsettled.pop_front();
    problems.clear();
    Action::SettleLinks(asset->actions, ActionListAsset::LoadingLookup(), problems);
    for (const Platform::ReadProblem& problem : problems)
      report.Problem(file, problem.pointer, problem.message, problem.warningCode);
  }
  loaded.settling = false;
}

std::string WithoutExtension(std::string_view path) {
  constexpr std::string_view kJson = ".json";
  if (path.size() > kJson.size() && path.substr(path.size() - kJson.size()) == kJson)
    path.remove_suffix(kJson.size());
  return std::string(path);
}

std::string StemOf(std::string_view path) {
  std::size_t slash = path.find_last_of('/');
  return std::string(slash == std::string_view::npos ? path : path.substr(slash + 1));
}

// The asset read from its file now; null when there is no such file or it does not read.
std::unique_ptr<ActionListAsset> ReadAsset(const std::string& key) {
  Platform::Engine* engine = Resources::ActiveEngine();
  std::string file = key + ".json";
  if (!engine || !Platform::GameData::IsSafeRelativePath(file) || !engine->Data().Exists(file))
    return nullptr;
  auto asset = std::make_unique<ActionListAsset>();
  if (!engine->Loader().LoadRecord(file, *asset)) return nullptr;
  asset->name = StemOf(key);
  for (const auto& action : asset->actions)
    if (action) action->isAssetFile = true;
  return asset;
}

// Settles the links of the assets waiting for it, reporting into the playing game's data report.
void SettleWaitingAssets(LoadedAssets& state) {
  if (Platform::Engine* engine = Resources::ActiveEngine())
    SettleLoadedAssets(state, engine->Data().Report());
}

}  // namespace

const ActionListAsset* ActionListAsset::Load(std::string_view path) {
  if (path.empty()) return nullptr;
  std::string key = WithoutExtension(path);
  LoadedAssets& state = Platform::Runtime::Current().State<LoadedAssets>();
  auto& loaded = state.byPath;
  if (auto it = loaded.find(key); it != loaded.end()) return it->second.get();
  std::unique_ptr<ActionListAsset> asset = ReadAsset(key);
  // Only assets that read are kept: a file fixed later is read then.
  if (!asset) return nullptr;
  ActionListAsset* kept = (loaded[key] = std::move(asset)).get();
  state.unsettled.emplace_back(kept, key + ".json");
  SettleWaitingAssets(state);
  return kept;
}

ActionListAssetLookup ActionListAsset::LoadingLookup() {
  return [](const AssetRef<ActionListAsset>& slot) { return Resolve(slot); };
}

bool ActionListAsset::Reload(std::string_view path) {
  std::string key = WithoutExtension(path);
  LoadedAssets& state = Platform::Runtime::Current().State<LoadedAssets>();
  auto& loaded = state.byPath;
  auto it = loaded.find(key);
  if (it == loaded.end()) return true;  // not read yet: its first use reads the file as it is now
  std::unique_ptr<ActionListAsset> fresh = ReadAsset(key);
  if (!fresh) return false;
  ActionListAsset& asset = *it->second;
  // A single running instance runs the asset's own actions, so none may be running when they change.
  if (ActionListAssetManager* manager = KickStarter::actionListAssetManager())
    manager->EndAssetList(&asset, nullptr, true);
  asset.actions = std::move(fresh->actions);
  asset.isSkippable = fresh->isSkippable;
  asset.actionListType = fresh->actionListType;
  asset.unfreezePauseMenus = fresh->unfreezePauseMenus;
  asset.useParameters = fresh->useParameters;
  asset.canRunMultipleInstances = fresh->canRunMultipleInstances;
  asset.canSurviveSceneChanges = fresh->canSurviveSceneChanges;
  asset.revertToDefaultParametersAfterRunning = fresh->revertToDefaultParametersAfterRunning;
  asset.parameters = std::move(fresh->parameters);
  asset.tagID = fresh->tagID;
  asset.runtimeParameters.clear();
  // What other assets send it was put in the order of its old parameters: every loaded asset settles again.
  for (auto& [loadedKey, loadedAsset] : loaded)
    state.unsettled.emplace_back(loadedAsset.get(), loadedKey + ".json");
  SettleWaitingAssets(state);
  return true;
}

const ActionListAsset* ActionListAsset::Resolve(AssetRef<ActionListAsset>& slot) {
  if (!slot.ptr) slot.ptr = Load(slot.path);
  return slot.Get();
}

const ActionListAsset* ActionListAsset::Resolve(const AssetRef<ActionListAsset>& slot) {
  return slot.ptr ? slot.Get() : Load(slot.path);
}

// --- Running ------------------------------------------------------------------------------------------

RuntimeActionList* ActionListAsset::Interact() const {
  return Interact(-1, 0);
}

RuntimeActionList* ActionListAsset::Interact(std::span<const ActionParameter> parameterValues) const {
  AssignParameterValues(parameterValues);
  return AdvGame::RunActionListAsset(this);
}

RuntimeActionList* ActionListAsset::RunFromIndex(int i) const {
  return AdvGame::RunActionListAssetFromIndex(this, i, true);
}

RuntimeActionList* ActionListAsset::Interact(int parameterID, int value) const {
  return AdvGame::RunActionListAssetSettingParameter(this, parameterID, value);
}

void ActionListAsset::KillAllInstances() const {
  ActionListAssetManager* manager = KickStarter::actionListAssetManager();
  int count = manager ? manager->EndAssetList(this, nullptr, true) : 0;
  PXDebug::Log("Ended " + std::to_string(count) + " instances of the ActionList Asset '" + name + "'");
}

bool ActionListAsset::IsRunning() const {
  ActionListAssetManager* manager = KickStarter::actionListAssetManager();
  return manager && manager->IsListRunning(this);
}

// --- Parameters ---------------------------------------------------------------------------------------

std::vector<ActionParameter>& ActionListAsset::GetParameters() const {
  if (runtimeParameters.empty() && !parameters.empty()) {
    runtimeParameters.reserve(parameters.size());
    for (const ActionParameter& parameter : parameters) runtimeParameters.emplace_back(parameter, true);
  }
  return runtimeParameters;
}

ActionParameter* ActionListAsset::GetParameter(int ID) const {
  return ParameterBinding::GetParameterWithID(std::span<ActionParameter>(GetParameters()), ID);
}

void ActionListAsset::AssignParameterValues(std::span<const ActionParameter> values) const {
  for (const ActionParameter& value : values)
    if (ActionParameter* working = GetParameter(value.ID)) working->CopyValues(value);
}

void ActionListAsset::FieldsRead(std::vector<Platform::ReadProblem>& problems) {
  ActionLabels::Settle(actions, problems);
}

void ActionListAsset::VisitFields(FieldVisitor& v) {
  Super::VisitFields(v);
  PX_FIELDS(v, actions, isSkippable, actionListType, unfreezePauseMenus, useParameters,
            canRunMultipleInstances, canSurviveSceneChanges, revertToDefaultParametersAfterRunning,
            parameters, tagID);
}

}  // namespace PX
