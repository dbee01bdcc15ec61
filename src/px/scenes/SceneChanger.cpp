#include "px/scenes/SceneChanger.h"

#include "platform/world/World.h"

namespace PX {

void SceneChanger::ScheduleForDeletion(Object& object) {
  object.GetWorld().Destroy(object);
}

}  // namespace PX
