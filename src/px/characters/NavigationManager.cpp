/*
 * Chooses the pathfinding engine by class name from the scene's navigation method and hands
 * queries on to it. ResetEngine has to run first, as OnAwake does; before that a path is the
 * target alone and a nearby point is the point itself.
 */
#include "px/characters/NavigationManager.h"

#include <string>

#include "platform/base/Runtime.h"
#include "platform/world/TypeRegistry.h"
#include "px/core/KickStarter.h"
#include "px/core/PXDebug.h"
#include "px/scenes/SceneSettings.h"

namespace PX {

NavigationManager::NavigationManager() = default;
NavigationManager::~NavigationManager() = default;

void NavigationManager::ResetEngine() {
  const SceneSettings* scene = KickStarter::sceneSettings();
  const PX_NavigationMethod method = scene ? scene->navigationMethod : PX_NavigationMethod::PolygonCollider;
  std::string className = "NavigationEngine_" + std::string(Platform::EnumName(method));
  if (method == PX_NavigationMethod::Custom) {
    if (!scene || scene->customNavigationClass.empty()) {
      PXDebug::LogWarning(
          "Could not initialise navigation - a custom script must be assigned if the Pathfinding method is "
          "set "
          "to Custom.");
      // Leaves the current engine, if there is one, in place and without a reset.
      return;
    }
    className = scene->customNavigationClass;
  }
  // An engine of the wanted class is kept and only reset. After a failed creation the base engine
  // stands in, whose name doesn't contain a derived class's, so the next reset tries again.
  if (!engine_ || engine_->Type().name.find(className) == std::string_view::npos) {
    std::string error;
    std::unique_ptr<Platform::Reflected> made =
        Platform::Runtime::Current().Types().Create(className, NavigationEngine::StaticType(), &error);
    if (made) {
      engine_.reset(static_cast<NavigationEngine*>(made.release()));
    } else {
      PXDebug::LogError("Could not make the navigation engine '" + className +
                        "' - characters walk straight to their targets.");
      engine_ = std::make_unique<NavigationEngine>();
    }
  }
  // Runs for a kept engine too, since the scene's walkable area may have changed.
  engine_->OnReset(scene ? scene->navMesh.Get() : nullptr);
}

std::vector<Vector3> NavigationManager::GetPointsArray(Vector3 origin, Vector3 target, Char* character) {
  if (!engine_) return {target};
  return engine_->GetPointsArray(origin, target, character);
}

Vector3 NavigationManager::GetPointNear(Vector3 point, float minDistance, float maxDistance) {
  if (!engine_) return point;
  return engine_->GetPointNear(point, minDistance, maxDistance);
}

}  // namespace PX
