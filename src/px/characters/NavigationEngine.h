#pragma once
// A way of finding paths on the scene's walkable area, made by class name ("NavigationEngine_" + the
// scene's navigation method). The base knows no area: a path is the target alone.

#include <string>
#include <vector>

#include "platform/base/Vector3.h"
#include "platform/world/Reflected.h"

namespace PX {

class Char;
class NavigationMesh;

class NavigationEngine : public Platform::Reflected {
  PX_TYPE(NavigationEngine, Platform::Reflected)

  bool is2D = false;
  std::vector<Platform::Vector2> vertexData;

  virtual void OnReset(NavigationMesh* /*navMesh*/) {}
  // The points to walk through from the start to the target.
  virtual std::vector<Platform::Vector3> GetPointsArray(Platform::Vector3 startPosition,
                                                        Platform::Vector3 targetPosition, Char* character);
  // The paths to each target in turn, joined, leaving out a point equal to the one before it; no
  // targets: the path to the single target.
  std::vector<Platform::Vector3> GetPointsArray(Platform::Vector3 startPosition,
                                                const std::vector<Platform::Vector3>& targets,
                                                Platform::Vector3 singleTarget, Char* character);
  // A reachable point between minDistance and maxDistance from the point.
  virtual Platform::Vector3 GetPointNear(Platform::Vector3 point, float /*minDistance*/,
                                         float /*maxDistance*/) {
    return point;
  }
  virtual std::string GetPrefabName() const { return {}; }
  virtual void TurnOn(NavigationMesh* /*navMesh*/) {}
  virtual void SetVisibility(bool /*visible*/) {}
  virtual void ResetHoles(NavigationMesh* /*navMesh*/) {}
};

}  // namespace PX
