#include "px/interaction/PlayerInput.h"

#include "platform/app/Engine.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/core/StateHandler.h"
#include "px/interaction/Highlight.h"
#include "px/interaction/Hotspot.h"

namespace PX {

void PlayerInput::UpdateInput() {
  Platform::Engine* engine = Resources::ActiveEngine();
  StateHandler* handler = KickStarter::stateHandler();
  if (engine == nullptr || handler == nullptr || !handler->IsInGameplay()) return;
  if (engine->NamedInputs().GetButtonDown("FlashHotspots")) FlashHotspots();
}

void PlayerInput::FlashHotspots() {
  StateHandler* handler = KickStarter::stateHandler();
  if (handler == nullptr) return;
  for (Ref<Hotspot>& entry : handler->Hotspots().Walk()) {
    Hotspot* hotspot = entry.Get();
    if (hotspot == nullptr) continue;
    Highlight* highlight = hotspot->highlight.Get();
    if (highlight && hotspot->IsOn() && hotspot->PlayerIsWithinBoundary()) highlight->Flash();
  }
}

}  // namespace PX
