#include "game/GameTypes.h"

#include "px/core/FrameworkTypes.h"

void RegisterAllGameTypes(PX::Platform::TypeRegistry& registry) {
  PX::RegisterFrameworkTypes(registry);
}
