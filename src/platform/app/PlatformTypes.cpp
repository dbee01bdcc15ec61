#include "platform/app/PlatformTypes.h"

#include "platform/render/RenderTypes.h"
#include "platform/world/Transform.h"
#include "platform/world/TypeRegistry.h"

namespace PX::Platform {

void RegisterPlatformTypes(TypeRegistry& registry) {
  registry.Register<Transform>();
  RegisterRenderTypes(registry);
}

}  // namespace PX::Platform
