#include "game/GameTypes.h"

#include "game/TitleCard.h"
#include "platform/world/TypeRegistry.h"
#include "px/core/FrameworkTypes.h"

void RegisterAllGameTypes(PX::Platform::TypeRegistry& registry) {
  PX::RegisterFrameworkTypes(registry);
  registry.Register<TitleCard>();
}
