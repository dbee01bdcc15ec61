#include "platform/app/PlatformTypes.h"

#include "platform/world/Transform.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
  registry.Register<Transform>();
}

}  // namespace PX::Platform
