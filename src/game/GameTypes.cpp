/*
 * Fills the given registry by running the framework's registration first and then adding the
 * game's own types one by one. A new game type needs its own Register line here, and its header
 * above, to be registered by this route.
 */
#include "game/GameTypes.h"

#include "game/BaselineSorter.h"
#include "game/HotspotCaption.h"
#include "game/InventoryBar.h"
#include "game/SetGameLanguage.h"
#include "game/SetLangSprites.h"
#include "game/SortingBaseline.h"
#include "game/Subtitles.h"
#include "game/TitleCard.h"
#include "platform/world/TypeRegistry.h"
#include "px/FrameworkTypes.h"

void RegisterAllGameTypes(PX::Platform::TypeRegistry& registry) {
  PX::RegisterFrameworkTypes(registry);
  registry.Register<PX::Game::SortingBaseline>();
  registry.Register<PX::Game::BaselineSorter>();
  registry.Register<PX::Game::InventoryBar>();
  registry.Register<PX::Game::TitleCard>();
  registry.Register<Subtitles>();
  registry.Register<HotspotCaption>();
  registry.Register<SetGameLanguage>();
  registry.Register<SetInitialLang>();
  registry.Register<SetLangSprites>();
  registry.Register<SetLangInvTextures>();
}
