/*
 * Builds, compares and opens scene references that may hold a name, a number or both. Current()
 * fills in both from the active scene, so Matches() can compare it with a reference that holds
 * only one.
 */
#include "px/scenes/SceneInfo.h"

#include "platform/app/Engine.h"
#include "platform/data/SceneLoader.h"
#include "platform/world/Scene.h"
#include "platform/world/World.h"
#include "px/core/PXDebug.h"
#include "px/core/Resources.h"

namespace PX {

SceneInfo::SceneInfo(ChooseSceneBy chooseSceneBy, std::string sceneName, int sceneNumber) {
  if (chooseSceneBy == ChooseSceneBy::Number || sceneName.empty()) {
    number = sceneNumber;
    return;
  }
  name = std::move(sceneName);
}

SceneInfo SceneInfo::Current() {
  Platform::World* world = Resources::ActiveWorld();
  Platform::Scene* scene = world ? world->ActiveScene() : nullptr;
  return scene ? SceneInfo(scene->Name(), scene->BuildIndex()) : SceneInfo();
}

std::string SceneInfo::GetLabel() const {
  return name.empty() ? std::to_string(number) : name;
}

// {"Hall", -1} matches {"Hall", 3} by name, since one number is missing. {"Hall", 2} does not
// match {"Hall", 3}: both numbers are given and differ. Two references that name no scene do not
// match.
bool SceneInfo::Matches(const SceneInfo& other) const {
  if (number >= 0 && number == other.number) return name.empty() || other.name.empty() || name == other.name;
  if ((number == -1 || other.number == -1) && !name.empty()) return name == other.name;
  return false;
}

bool SceneInfo::LoadLevel(bool forceReload) const {
  if (!forceReload && IsCurrentActive()) return true;
  Platform::Engine* engine = Resources::ActiveEngine();
  Platform::Scene* opened = nullptr;
  // Without an engine, opened stays null and the failure is logged like any other.
  if (engine) opened = name.empty() ? engine->Scenes().Load(number) : engine->Scenes().Load(name);
  if (!opened) PXDebug::LogError("Error when opening scene " + GetLabel());
  return opened != nullptr;
}

}  // namespace PX
