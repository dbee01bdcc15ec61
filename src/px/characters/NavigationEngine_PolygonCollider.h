#pragma once
// The navigation engine of 2D walkable areas drawn as polygon colliders with holes: straight to the target
// when the line is clear, otherwise the shortest path through the polygon's vertices. PolygonNavigator
// finds it, point for point as the reference PolygonPathfinder does. The vertices' visibility graph is
// kept per polygon until the holes change; standing characters can be cut out of the first polygon before
// each query, and the graph of the rest is kept while they come and go.

#include <vector>

#include "px/characters/NavigationEngine.h"
#include "px/characters/PolygonNavigator.h"
#include "px/core/Framework.h"

namespace PX {

class NavigationMesh;

class NavigationEngine_PolygonCollider : public NavigationEngine {
  PX_TYPE(NavigationEngine_PolygonCollider, NavigationEngine)

 public:
  float searchRadius = 0.02f;
  // Compass points of the characters' cut-outs, in the order the sixteen-point cut-out takes them.
  static constexpr Vector2 dir_n{0, 1}, dir_nne{0.37f, 0.93f}, dir_ne{0.71f, 0.71f}, dir_nee{0.93f, 0.37f},
      dir_e{1, 0}, dir_see{0.93f, -0.37f}, dir_se{0.71f, -0.71f}, dir_sse{0.37f, -0.93f}, dir_s{0, -1},
      dir_ssw{-0.37f, -0.93f}, dir_sw{-0.71f, -0.71f}, dir_sww{-0.93f, -0.37f}, dir_w{-1, 0},
      dir_nww{-0.93f, 0.37f}, dir_nw{-0.71f, 0.71f}, dir_nnw{-0.37f, 0.93f};

  void OnReset(NavigationMesh* navMesh) override;
  std::vector<Vector3> GetPointsArray(Vector3 startPosition, Vector3 targetPosition,
                                      Char* character) override;
  Vector3 GetPointNear(Vector3 point, float minDistance, float maxDistance) override;
  std::string GetPrefabName() const override { return "NavMesh2D"; }
  void TurnOn(NavigationMesh* navMesh) override;
  void ResetHoles(NavigationMesh* navMesh) override { ResetHoles(navMesh, true); }
  void ResetHoles(NavigationMesh* navMesh, bool rebuild);

  // The pathfinder as the last reset or query left it (for tests and tools).
  const PolygonNavigator& Navigator() const { return navigator_; }
  // The reference pathfinder on the same areas: the same answers, slowly (its line tests use no grid).
  const PolygonPathfinder& Pathfinder() const { return navigator_.Reference(); }

 private:
  // Takes the mesh's polygons' world areas (and the other colliders on the walkable layer) into the
  // pathfinder; the last `cutOuts` paths of the first polygon are characters' cut-outs.
  void RebuildPathfinder(NavigationMesh& mesh, bool withCache, int cutOuts = 0);
  void AddCharHoles(NavigationMesh& mesh, Char* character);

  Ref<NavigationMesh> mesh_;
  PolygonNavigator navigator_;
};

}  // namespace PX
