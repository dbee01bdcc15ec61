#include "game/GameTypes.h"

#include "game/BaselineSorter.h"
#include "game/SortingBaseline.h"
#include "game/TitleCard.h"
#include "platform/world/TypeRegistry.h"
#include "px/FrameworkTypes.h"

void RegisterAllGameTypes(PX::Platform::TypeRegistry& registry) {
  PX::RegisterFrameworkTypes(registry);
  registry.Register<PX::Game::SortingBaseline>();
  registry.Register<PX::Game::BaselineSorter>();
  registry.Register<PX::Game::TitleCard>();
}
