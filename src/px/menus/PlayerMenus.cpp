#include "px/menus/PlayerMenus.h"

#include <algorithm>

namespace PX {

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
  const Vector2 fromTop{point.x, screenHeight - point.y};
  return std::any_of(standInAreas_.begin(), standInAreas_.end(),
                     [&](const auto& entry) { return entry.second.Contains(fromTop); });
}

}  // namespace PX
