#include "px/persistence/ConstantID.h"

#include "platform/world/Scene.h"

namespace PX {

Component* ConstantID::FindComponentByID(int id, const Platform::TypeInfo& type,
                                         const Platform::Scene* scene) {
  StateHandler* handler = KickStarter::stateHandler();
  if (id == 0 || !handler) return nullptr;
  // Only enabled ID components are registered, so disabled and inactive objects are not found.
  for (Ref<ConstantID>& entry : handler->ConstantIDs().Walk()) {
    ConstantID* identity = entry.Get();
    if (!identity || identity->constantID != id) continue;
    Object& object = identity->GetObject();
    if (scene && &object.GetScene() != scene) continue;
    if (Component* found = object.GetComponent(type)) return found;
  }
  return nullptr;
}

}  // namespace PX
