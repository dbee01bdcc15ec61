#include "px/core/StateHandler.h"

#include "platform/world/World.h"

namespace PX {

void StateHandler::OnAwake() {
  GetWorld().MakePersistent(GetObject());
}

}  // namespace PX

namespace PX {

void StateHandler::IgnoreNavMeshCollisions() {}

void StateHandler::UpdateAllMaxVolumes() {}

}  // namespace PX
