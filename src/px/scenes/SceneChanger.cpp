#include "px/scenes/SceneChanger.h"

#include "platform/app/Engine.h"
#include "platform/time/Awaitables.h"
#include "platform/world/World.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/inventory/RuntimeInventory.h"
#include "px/persistence/LevelStorage.h"

namespace PX {

bool SceneChanger::ChangeScene(const SceneInfo& nextSceneInfo, bool saveRoomData, bool forceReload,
                               bool takeNPCPosition) {
  (void)takeNPCPosition;  // moving the player to its companion character comes with the full changer
  if (isLoading_) {
    PXDebug::LogWarning("Cannot switch scene while another scene-loading operation is underway.");
    return false;
  }
  if (!nextSceneInfo.IsValid()) return false;
  if (!forceReload && nextSceneInfo.IsCurrentActive()) return false;
  Platform::Engine* engine = GetWorld().GetEngine();
  if (!engine) return false;

  if (saveRoomData)
    if (LevelStorage* levels = KickStarter::levelStorage()) levels->StoreAllOpenLevelData();
  isLoading_ = true;
  engine->GetScheduler().Start(LoadDirectly(nextSceneInfo, forceReload), Ref<SceneChanger>(this));
  return true;
}

// The scene being left finishes its frame (its lists and drawing) before it closes.
Platform::Task SceneChanger::LoadDirectly(SceneInfo nextSceneInfo, bool forceReload) {
  co_await Platform::FrameEnd{};
  const bool opened = nextSceneInfo.LoadLevel(forceReload);
  isLoading_ = false;
  if (opened) AfterSceneChange();
}

void SceneChanger::AfterSceneChange() {
  // The carried items outlive the scene; what was in hand, or laid out for crafting, does not.
  if (RuntimeInventory* inventory = KickStarter::runtimeInventory()) inventory->AfterLoad();
}

void SceneChanger::ScheduleForDeletion(Object& object) {
  object.GetWorld().Destroy(object);
}

}  // namespace PX
