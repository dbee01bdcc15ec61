/*
 * Paths for engines that know no area: a path is the target alone. A list of targets is walked leg
 * by leg through the virtual single-target overload, so a derived engine's pathfinding applies to
 * each leg.
 */
#include "px/characters/NavigationEngine.h"

namespace PX {

std::vector<Platform::Vector3> NavigationEngine::GetPointsArray(Platform::Vector3 /*startPosition*/,
                                                                Platform::Vector3 targetPosition,
                                                                Char* /*character*/) {
  return {targetPosition};
}

std::vector<Platform::Vector3> NavigationEngine::GetPointsArray(Platform::Vector3 startPosition,
                                                                const std::vector<Platform::Vector3>& targets,
                                                                Platform::Vector3 singleTarget,
                                                                Char* character) {
  if (targets.empty()) return GetPointsArray(startPosition, singleTarget, character);
  std::vector<Platform::Vector3> joined;
  Platform::Vector3 from = startPosition;
  for (const Platform::Vector3& target : targets) {
    for (const Platform::Vector3& point : GetPointsArray(from, target, character)) {
      // When one leg ends on B and the next begins there, B is kept once. Only neighbours are
      // compared, so a later return to B stays.
      if (!joined.empty() && joined.back() == point) continue;
      joined.push_back(point);
    }
    from = target;
  }
  return joined;
}

}  // namespace PX
