#pragma once
// Shortest paths on walkable polygons with holes, every step as the polygon navigation engine defines
// it: a line is clear when every sample along it (at t = k * step, never an accumulated t) has a disc of
// the search radius meeting exactly one walkable area; the path runs through the polygon's own vertices,
// found by Dijkstra's algorithm on their visibility graph. This is the reference: each sample is one call
// of the exact area test the physics queries use, so paths and queries agree at every edge. Tests and the
// benchmark compare faster forms against it.
//
// The areas are given in world coordinates: the first polygonCount are the walkable polygons (the first
// of them takes holes and cut-outs), any further ones are other colliders on the walkable layer, which
// only count against the "exactly one" rule.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics2d/Bounds2D.h"
#include "platform/physics2d/ColliderArea.h"
#include "px/characters/PolygonAreaProbe.h"

namespace PX {

class PolygonPathfinder {
 public:
  using Vector2 = Platform::Vector2;

  enum class Outcome {
    NoPolygons,  // nothing to walk on: the target alone
    Straight,    // the straight line is clear: the target alone
    Path,        // a path through the polygon's vertices
    NoPath,      // no spanning tree between the corrected ends: the target alone
  };
  struct Result {
    Outcome outcome = Outcome::NoPolygons;
    std::vector<Vector2> points;  // from the corrected origin to the corrected target
    Vector2 correctedOrigin;
    Vector2 correctedTarget;
  };

  void SetAreas(std::vector<Platform::ColliderArea> areas, int polygonCount);
  int PolygonCount() const { return polygonCount_; }
  const Platform::ColliderArea& Area(int index) const { return areas_[static_cast<std::size_t>(index)]; }

  // The search radius 0.1 - 0.08 * accuracy, with the accuracy taken within [0, 1] (outside it the radius
  // and the sample step reach 0 and a line test never ends).
  void SetAccuracy(float accuracy);
  float SearchRadius() const { return searchRadius_; }
  float SampleStep() const { return 100.f * searchRadius_ * searchRadius_; }

  // How many areas a disc meets (touching counts).
  int CountOverlaps(Vector2 centre, float radius) const;
  // Tests each sample of a line of the search radius against only the holes near it (PolygonAreaProbe's
  // reduced areas): the same answers, each still one exact test, so that large rooms can be compared.
  void UseEdgeGrid(bool use);
  bool IsLineClear(Vector2 a, Vector2 b) const;
  // The second sample along a -> b whose disc (radius 2% of the length) meets any area; none for a line
  // too short to sample or when no sample meets one.
  std::optional<Vector2> GetLineIntersect(Vector2 a, Vector2 b) const;
  // p when it is on the polygon, else the nearest of 11 samples on each of its edges.
  Vector2 GetNearestToMesh(Vector2 p, int polygon) const;
  // Whether p is on the polygon: a disc of this radius round it meets it.
  static constexpr float kOnMeshRadius = 0.005f;
  bool PolygonHasPoint(Vector2 p, int polygon) const;
  Vector2 GetNearestOffMesh(Vector2 p, int polygon) const;

  // All points of all paths of the polygon, the outline first.
  const std::vector<Vector2>& Vertices(int polygon) const {
    return vertices_[static_cast<std::size_t>(polygon)];
  }
  // The visibility graph of each polygon's vertices, computed once; queries then only test the lines from
  // their two ends.
  void BuildCaches();
  bool HasCache() const { return !caches_.empty(); }

  Result FindPath(Vector2 origin, Vector2 target, bool useCache) const;
  // The same result as FindPath with the cache, each weight computed only when the search reads it and
  // kept for later queries: for rooms whose full cache takes too long, when only a few queries are asked.
  Result FindPathLazily(Vector2 origin, Vector2 target) const;

  // Dijkstra's algorithm on an n x n weight matrix (-1: no edge): the nodes from source to destination,
  // or empty when there is no path. Ties keep the lower index, as the strict "<" and the lowest-index scan
  // give.
  static std::vector<int> ShortestPath(const std::vector<float>& weights, int n, int source, int destination);
  // The same on weights read through weight(i, j).
  template <class WeightOf>
  static std::vector<int> ShortestPathOf(int n, int source, int destination, WeightOf&& weight);

 private:
  float Weight(Vector2 a, Vector2 b) const;
  // The query's steps around solve(polygon, points), which gives the nodes from point 0 to point 1.
  template <class Solve>
  Result FindPathWith(Vector2 origin, Vector2 target, Solve&& solve) const;
  // The weight matrix of [origin, target, vertices...], from the cache when it is given.
  std::vector<float> Weights(const std::vector<Vector2>& points, const std::vector<float>* cached) const;

  std::vector<Platform::ColliderArea> areas_;
  std::vector<Platform::Bounds2D> bounds_;
  int polygonCount_ = 0;
  float searchRadius_ = 0.02f;
  std::vector<std::vector<Vector2>> vertices_;
  std::vector<std::vector<float>> caches_;
  // Per polygon, the answers FindPathLazily has computed for pairs of vertices (0 not yet, 1 clear, 2 not).
  mutable std::vector<std::vector<std::int8_t>>
      lazyLines_;  // per polygon, (n + 2)^2 with rows 0 and 1 left for the ends
  bool useEdgeGrid_ = false;
  std::vector<PolygonAreaProbe> grids_;  // per area, at the search radius, while the edge grid is used
};

}  // namespace PX
