#pragma once
// Shortest paths on walkable polygons with holes, point for point those of the reference pathfinder
// (PolygonPathfinder: every sample of every line one exact area test, Dijkstra on the full weight matrix),
// found quickly:
// - line tests through PolygonAreaProbe, which answers a stretch of samples far from every edge with one
//   exact test and a sample deep within reach of a clean edge with none;
// - the visibility graph of each polygon's vertices kept as lists of clear neighbours;
// - the start's row and the target's column tested lazily: an edge waits in the queue under its straight
//   length (its weight when clear) and is tested only when it comes out first;
// - a first search towards the target (straight distance as the estimate) finds a path length, and the
//   exact search then leaves out every point whose distance plus straight distance to the target exceeds
//   it (with room for rounding): such a point is on no shortest path, so no node of the path changes;
// - the exact search takes nodes as the reference's scan does (smallest distance, then lowest index) and
//   a node's predecessor is the earliest visited of those giving its distance, as the strict "<" keeps.
// Character cut-outs (the last paths of the first polygon) are handled by keeping the graph of the rest:
// cut-outs only shrink a single area, so a blocked line stays blocked; the clear lines passing near a
// cut-out and the lines from its points are tested when a search reaches them, and the answers are kept
// while the cut-outs stay where they are. When some move, an answer is tested again only if the line passes
// near where a moved one was (blocked) or now is (clear), checked when a search next reads it. Lines are then
// tested on the probe of the floor without the cut-outs, with them laid over it, so that a character moving
// builds nothing. The searches look only where a path within their length limit can go: the ends' ellipse
// through a grid of the vertices, and each vertex's neighbours in the directions towards the target it
// allows.

#include <cstdint>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "platform/base/Vector2.h"
#include "platform/physics2d/ColliderArea.h"
#include "px/characters/PolygonAreaProbe.h"
#include "px/characters/PolygonPathfinder.h"

namespace PX {

class PolygonNavigator {
 public:
  using Vector2 = Platform::Vector2;
  using Result = PolygonPathfinder::Result;
  using Outcome = PolygonPathfinder::Outcome;

  // As the reference takes them. The last `cutOutPaths` paths of the first polygon are character cut-outs;
  // when only they change, the rest of the work is kept.
  void SetAreas(std::vector<Platform::ColliderArea> areas, int polygonCount, int cutOutPaths = 0);
  void SetAccuracy(float accuracy);

  int PolygonCount() const { return reference_.PolygonCount(); }
  float SearchRadius() const { return reference_.SearchRadius(); }
  const std::vector<Vector2>& Vertices(int polygon) const { return reference_.Vertices(polygon); }
  // The reference on the same areas, for the steps both share (nearest points, line intersections).
  const PolygonPathfinder& Reference() const { return reference_; }

  bool IsLineClear(Vector2 a, Vector2 b) const;
  // As the reference's: p when it is on the polygon, else the nearest of the samples on its edges.
  Vector2 NearestToMesh(Vector2 p, int polygon) const;
  // The visibility graphs of every polygon, now rather than at the first query that needs one.
  void BuildCaches();
  Result FindPath(Vector2 origin, Vector2 target);

  // Bytes held by the graphs and the probes.
  std::size_t MemoryBytes() const;

 private:
  struct Neighbour {
    std::int32_t vertex;
    float weight;
  };
  // The clear lines between a polygon's vertices (cut-outs left out), both ways.
  struct Graph {
    bool built = false;
    int vertexCount = 0;
    std::vector<std::int32_t> offsets;  // vertexCount + 1
    std::vector<Neighbour> neighbours;  // each vertex's by the direction they lie in
    std::vector<float> angles;          // those directions, in (-pi, pi]
    std::vector<float> nearest;         // per vertex, its nearest neighbour's distance
    // The vertices by place, on a grid over their box, so that a query visits only those near its ends.
    double gridX = 0, gridY = 0, gridCell = 1;
    int gridColumns = 0, gridRows = 0;
    std::vector<std::int32_t> cellStarts;  // per cell, into cellVertices; one more at the end
    std::vector<std::int32_t> cellVertices;
  };
  struct Probes {
    std::vector<std::unique_ptr<PolygonAreaProbe>> byArea;  // null for areas other than paths
    std::vector<Platform::Bounds2D> boxes;                  // each area's box, as the broad phase takes it
    bool built = false;
  };

  // Queue entries of the first search (by distance plus straight distance to the target) and of the exact
  // one (by distance, node, then the visit order of the node it came from). An untested entry's line is
  // tested when it comes out first.
  // Sixteen bytes each: the predecessor and whether the line is still to test share one word.
  struct Open {
    float key;
    float distance;
    std::int32_t node, from;  // from: predecessor * 2 + untested
    int Pred() const { return from >> 1; }
    bool Untested() const { return from & 1; }
  };
  struct Item {
    float distance;
    std::int32_t node, predOrder, from;
    int Pred() const { return from >> 1; }
    bool Untested() const { return from & 1; }
  };

  // The nodes from point 0 to point 1 of [origin, target, vertices of the polygon...].
  // endsBlocked: the line from point 0 to point 1 is already known to be blocked.
  std::vector<int> ShortestPath(int polygon, const std::vector<Vector2>& points, bool endsBlocked);
  void EnsureProbes(Probes& probes, const std::vector<Platform::ColliderArea>& areas) const;
  // pathA, pathB: the paths of the ends when they are vertices (a hint, -1 for none). With `withCutOuts`,
  // the probes are those of the areas without the cut-outs, which lie over them as extra holes.
  bool LineClear(const Probes& probes, const std::vector<Platform::ColliderArea>& areas, Vector2 a, Vector2 b,
                 int pathA = -1, int pathB = -1, bool withCutOuts = false) const;
  // A line on the areas as given: through the probes of the areas without the cut-outs when there are
  // cut-outs (so that a character moving builds nothing), else through those of the areas.
  bool LineClearOnAreas(Vector2 a, Vector2 b, int pathA = -1, int pathB = -1) const;
  void EnsureLineProbes() const;
  void BuildGraph(int polygon);
  static void BuildVertexGrid(Graph& graph, const std::vector<Vector2>& vertices);
  // The slots [first, last) of the neighbours of vertex v (at `at`) in the directions where one as near as
  // its nearest neighbour, or farther, can have |v p| + |p b| <= sum: one or two ranges, passed to f.
  template <class F>
  static void ForNeighbourSlotsToward(const Graph& graph, int v, Vector2 at, Vector2 b, double sum, F&& f);
  // Calls f(vertex) for every vertex p of the graph, and some others, with |a p| + |p b| <= sum.
  template <class F>
  static void ForVerticesInEllipse(const Graph& graph, Vector2 a, Vector2 b, double sum, F&& f);

  // Whether the line between two vertices may pass within reach of a cut-out (of one of the boxes).
  bool NearCutOut(Vector2 a, Vector2 b) const;
  bool LineNearBoxes(Vector2 a, Vector2 b, const std::vector<Platform::Bounds2D>& boxes) const;
  void ForgetCutOutAnswers();
  // After cut-outs moved (before: where they were), forgets only the line answers a moved one can change.
  void KeepCutOutAnswers(const std::vector<std::vector<Vector2>>& before);
  // Whether a line's answer given after move `since` stands through the moves after it.
  bool AnswerStands(bool clear, std::uint16_t since, Vector2 a, Vector2 b) const;

  PolygonPathfinder reference_;
  std::vector<Platform::ColliderArea> areas_;      // as given
  std::vector<Platform::ColliderArea> baseAreas_;  // the cut-outs left out
  int polygonCount_ = 0;
  int cutOutPaths_ = 0;
  float accuracy_ = 1.f;
  mutable Probes probes_;      // of areas_
  mutable Probes baseProbes_;  // of baseAreas_ (only when there are cut-outs)
  std::vector<Graph> graphs_;  // per polygon, of baseAreas_
  std::vector<Platform::Bounds2D> cutOutBoxes_;
  std::vector<std::vector<Vector2>> cutOutHoles_;
  std::vector<std::vector<std::int32_t>> pathOfVertex_;  // per polygon, of areas_
  // While the cut-outs stand and as they move: the answers of the lines from each cut-out point to every
  // point, and of the graph's lines as the cut-outs leave them, by neighbour slot. Each holds its answer
  // (low two bits: none yet, clear, blocked) and the move it was given after (the rest).
  std::vector<std::uint16_t> cutOutLines_;
  std::vector<std::uint16_t> cutOutSlots_;
  // Each move of the cut-outs (its number) with the boxes of those moved, where they were and where they are.
  std::uint16_t cutOutEpoch_ = 0;
  std::vector<std::pair<std::uint16_t, Platform::Bounds2D>> movesLeft_, movesArrived_;

  // Scratch of a query.
  std::vector<std::int8_t> startLines_, targetLines_;
  std::vector<Open> open_;
  std::vector<Item> queue_;
  std::vector<float> best_;
  std::vector<double> straight_;  // from each point to the target
  std::vector<char> closed_;
  std::vector<char> reached_;
  std::vector<int> pending_, toTest_;
  std::vector<int> cutOutsWithin_;
  std::vector<int> order_, pred_;
};

}  // namespace PX
