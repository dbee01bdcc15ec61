#include "game/GameTypes.h"

#include "px/FrameworkTypes.h"

void RegisterAllGameTypes(PX::Platform::TypeRegistry& registry) {
  PX::RegisterFrameworkTypes(registry);
}
