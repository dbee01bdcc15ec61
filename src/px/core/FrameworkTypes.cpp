/*
 * Passes the registry on to the platform layer's own type registration.
 */
#include "px/core/FrameworkTypes.h"

#include "platform/app/PlatformTypes.h"

namespace PX {

void RegisterFrameworkTypes(Platform::TypeRegistry& registry) {
  Platform::RegisterPlatformTypes(registry);
}

}  // namespace PX
