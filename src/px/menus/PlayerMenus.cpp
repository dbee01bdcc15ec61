/*
 * Keeps one screen rectangle per owner, tests the cursor against them all, and logs
 * interaction-menu requests in call order.
 */
#include "px/menus/PlayerMenus.h"

#include <algorithm>

#include "platform/app/Engine.h"
#include "px/core/KickStarter.h"
#include "px/core/Resources.h"
#include "px/interaction/Hotspot.h"
#include "px/interaction/PlayerInput.h"

namespace PX {

// Owners are compared by address only; a repeated call replaces that owner's area, so each has at
// most one entry.
void PlayerMenus::SetStandInArea(const void* owner, Platform::Rect area) {
  for (auto& entry : standInAreas_)
    if (entry.first == owner) {
      entry.second = area;
      return;
    }
  standInAreas_.emplace_back(owner, area);
}

void PlayerMenus::ClearStandInArea(const void* owner) {
  std::erase_if(standInAreas_, [owner](const auto& entry) { return entry.first == owner; });
}

bool PlayerMenus::IsPointOverMenu(Vector2 point, float screenHeight) const {
  // Input counts y up from the bottom, areas down from the top: at height 600, y 500 becomes 100.
  const Vector2 fromTop{point.x, screenHeight - point.y};
  return std::any_of(standInAreas_.begin(), standInAreas_.end(),
                     [&](const auto& entry) { return entry.second.Contains(fromTop); });
}

bool PlayerMenus::IsMouseOverMenu() const {
  const PlayerInput* input = KickStarter::playerInput();
  const Platform::Engine* engine = Resources::ActiveEngine();
  // Also leaves early when no area is set, since no point could match.
  if (!input || !engine || standInAreas_.empty()) return false;
  return IsPointOverMenu(input->GetMousePosition(), static_cast<float>(engine->ScreenSize().height));
}

void PlayerMenus::SetInteractionMenus(bool turnOn, Hotspot* hotspot, const InvItem* item) {
  // Kept short: a script that opens menus every frame must not grow it without end.
  constexpr std::size_t kKeptCalls = 64;
  // Dropping the oldest before appending caps the list at 64: the 65th call pushes out the first.
  if (interactionMenuCalls_.size() == kKeptCalls) interactionMenuCalls_.erase(interactionMenuCalls_.begin());
  interactionMenuCalls_.push_back({turnOn, Ref<Hotspot>(hotspot), item});
}

}  // namespace PX
