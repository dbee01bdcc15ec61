/*
 * Turns an action-list asset into a running scene list. MakeFor provides the object and component,
 * DownloadActions fills them from the asset and starts the run, and BeginActionList registers the
 * list with the asset manager before processing an action. Ending and pausing report back to the
 * same manager, which is looked up anew each time and may be absent. Two scene-change events raise
 * and clear isChangingScene on lists that outlive a scene.
 */
#include "px/scripting/RuntimeActionList.h"

#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"
#include "px/events/EventManager.h"
#include "px/scripting/ActionListAsset.h"
#include "px/scripting/ActionListAssetManager.h"
#include "px/scripting/ActionListManager.h"
#include "px/speech/Conversation.h"

namespace PX {

namespace {
constexpr const char* kTemplate = "RuntimeActionList";
}  // namespace

RuntimeActionList* RuntimeActionList::MakeFor(const ActionListAsset& asset) {
  Platform::World* world = Resources::ActiveWorld();
  if (!world) return nullptr;
  ActionListAssetManager* manager = KickStarter::actionListAssetManager();
  // The count is taken before the new list is registered, so with two instances running the next
  // is "Intro 2". A name can recur: if "Intro" ends while "Intro 1" runs, the next is "Intro 1"
  // again, so it is no unique key.
  const int running = manager ? manager->CountRunningInstances(&asset) : 0;
  std::string name = running > 0 ? asset.name + " " + std::to_string(running) : asset.name;
  Object* object = Resources::TemplateExists(kTemplate) ? Resources::Instantiate(kTemplate) : nullptr;
  if (!object) object = &world->CreateObject(name);
  object->SetName(std::move(name));
  auto* list = object->GetComponent<RuntimeActionList>();
  // A template may already carry the component; it is added only when missing, as on the bare
  // object made without a template.
  return list ? list : object->AddComponent<RuntimeActionList>();
}

void RuntimeActionList::DownloadActions(const ActionListAsset* asset, Conversation* endConversation, int i,
                                        bool doSkip, bool addToSkipQueue, bool dontRun) {
  assetSource = asset;
  useParameters = asset->useParameters;
  parameters.clear();
  for (const ActionParameter& parameter : asset->GetParameters()) parameters.emplace_back(parameter, true);
  syncParamValues = false;

  unfreezePauseMenus = asset->unfreezePauseMenus;
  actionListType = asset->actionListType;
  // A list that does not pause gameplay is never skippable, whatever the asset says.
  isSkippable = asset->actionListType == ActionListType::PauseGameplay && asset->isSkippable;
  conversation = endConversation;

  actions.clear();
  if (asset->canRunMultipleInstances) {
    // Each instance works on copies of its own.
    source = ActionListSource::InScene;
    actions.reserve(asset->actions.size());
    for (const auto& original : asset->actions) {
      // An empty slot is kept as an empty slot, so that action numbers, such as the start index i,
      // mean the same in the copy as in the asset.
      if (!original) {
        actions.emplace_back();
        continue;
      }
      std::unique_ptr<Action> copy = original->Clone();
      copy->isRunning = false;
      // When skipping, the copy takes over the result recorded on the asset's action; a normal run
      // starts with an empty mark instead.
      copy->lastResult = doSkip ? original->lastResult : ActionEnd::EmptyMark();
      actions.push_back(std::move(copy));
    }
  } else {
    // The only instance runs the asset's own actions.
    source = ActionListSource::AssetFile;
    assetFile = AssetRef<ActionListAsset>(asset, ActionListAsset::PathOf(asset->name));
  }

  // Must come after the parameters were copied above. If a value was set to 5 and its default is
  // 0, this instance runs with 5 while the asset returns to 0 for the next run.
  if (asset->revertToDefaultParametersAfterRunning) asset->ResetParameters();

  // Starting comes after the parameters, type and actions are in place, since the run works on
  // them.
  if (!dontRun) {
    if (doSkip)
      Skip(i);
    else
      Interact(i, addToSkipQueue);
  }
  if (SurvivesSceneChanges()) GetWorld().MakePersistent(GetObject());
}

// A skippable asset does not survive a scene change, even when canSurviveSceneChanges is set.
bool RuntimeActionList::SurvivesSceneChanges() const {
  return assetSource && assetSource->canSurviveSceneChanges && !assetSource->IsSkippable();
}

void RuntimeActionList::BeginActionList(int i, bool addToSkipQueue) {
  pauseWhenActionFinishes = false;
  ActionListAssetManager* manager = KickStarter::actionListAssetManager();
  if (!manager) {
    PXDebug::LogWarning("Cannot run " + Name() + " because no ActionListAssetManager was found.");
    return;
  }
  manager->AddToList(this, assetSource, addToSkipQueue, i, isSkipping);
  if (EventManager* events = KickStarter::eventManager())
    events->Call_OnBeginActionList(this, assetSource, i, isSkipping);
  // Listeners of the begin event have run since the list was registered and may have ended it, so
  // the manager is asked again before the first action.
  if (manager->IsListRunning(this)) ProcessAction(i);
}

// Routines stop first, then the end event goes out while the list is still intact. With a manager
// the rest is its task; without one the list resets itself and destroys its object here.
void RuntimeActionList::Kill() {
  StopAllRoutines();
  if (EventManager* events = KickStarter::eventManager())
    events->Call_OnEndActionList(this, assetSource, isSkipping);
  if (ActionListAssetManager* manager = KickStarter::actionListAssetManager()) {
    manager->EndAssetList(this);
  } else {
    ResetList();
    GetWorld().Destroy(GetObject());
  }
}

void RuntimeActionList::FinishPause() {
  // The resume indices are handed over, filed under the asset, before the check for the end of the
  // cutscene.
  if (ActionListAssetManager* manager = KickStarter::actionListAssetManager())
    manager->AssignResumeIndices(assetSource, resumeIndices);
  CheckEndCutscene();
}

// Registers the list again without sending a begin event or processing an action, with the skip
// queue on and skipping off.
void RuntimeActionList::AddResumeToManager(int startIndex) {
  if (ActionListAssetManager* manager = KickStarter::actionListAssetManager())
    manager->AddToList(this, assetSource, true, startIndex, false);
}

void RuntimeActionList::Created() {
  Super::Created();
  PXEvents& events = EventManager::Events();
  // The listeners are skipped once the list is gone (the owner handle).
  beforeSceneChange_ = events.OnBeforeChangeScene.Subscribe(
      [this] {
        // Tested when the event arrives, not when subscribing: assetSource is still null at
        // creation and is set later by DownloadActions.
        if (SurvivesSceneChanges()) isChangingScene = true;
      },
      Handle());
  afterSceneChange_ =
      events.OnAfterChangeScene.Subscribe([this](LoadingGame) { isChangingScene = false; }, Handle());
}

void RuntimeActionList::Destroyed() {
  beforeSceneChange_.Reset();
  afterSceneChange_.Reset();
}

}  // namespace PX
