/*
 * Finds walking routes over polygon floors by sampling straight lines with small discs and running
 * Dijkstra on the lines found clear. A query first tries the straight line, then moves both ends
 * onto the polygon nearest the origin and searches a graph of the two ends plus that polygon's
 * vertices. One skeleton serves two solvers: one fills a whole weight matrix, the other tests a
 * line when the search asks for its weight. Areas and accuracy decide every line answer, so
 * changing either drops the stored answers and rebuilds the edge grids. BuildCaches is optional
 * and must be repeated after such a change to have effect.
 */
#include "px/characters/PolygonPathfinder.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Approx.h"
#include "platform/physics2d/AreaTests.h"

namespace PX {

using Platform::Vector2;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

}  // namespace

// The first polygonCount areas are walkable polygons, the count being clamped to the areas given.
// Each polygon's paths are flattened into one vertex list in path order, and a vertex's place
// there plus two is its node number in a search. An area that isn't made of paths keeps an empty
// list, so indices still match areas_.
void PolygonPathfinder::SetAreas(std::vector<Platform::ColliderArea> areas, int polygonCount) {
  areas_ = std::move(areas);
  polygonCount_ = std::clamp(polygonCount, 0, static_cast<int>(areas_.size()));
  bounds_.clear();
  for (const Platform::ColliderArea& area : areas_) bounds_.push_back(area.Bounds({}));
  vertices_.assign(static_cast<std::size_t>(polygonCount_), {});
  for (int i = 0; i < polygonCount_; ++i) {
    const Platform::ColliderArea& area = areas_[static_cast<std::size_t>(i)];
    if (area.kind != Platform::ColliderArea::Kind::Paths) continue;
    for (const auto& path : area.paths)
      vertices_[static_cast<std::size_t>(i)].insert(vertices_[static_cast<std::size_t>(i)].end(),
                                                    path.begin(), path.end());
  }
  caches_.clear();
  lazyLines_.clear();
  UseEdgeGrid(useEdgeGrid_);
}

// Maps accuracy 0 to a disc radius of 0.1 and 1 to 0.02, so 0.5 gives 0.06; a non-finite value
// counts as 1. Stored line answers hold for one radius only, hence the clearing.
void PolygonPathfinder::SetAccuracy(float accuracy) {
  const float clamped = std::isfinite(accuracy) ? std::clamp(accuracy, 0.f, 1.f) : 1.f;
  searchRadius_ = 0.1f - 0.08f * clamped;
  caches_.clear();
  lazyLines_.clear();
  UseEdgeGrid(useEdgeGrid_);
}

void PolygonPathfinder::UseEdgeGrid(bool use) {
  useEdgeGrid_ = use;
  grids_.clear();
  if (!use) return;
  // Areas of other kinds get an unbuilt entry too, so that grids_[i] always belongs to areas_[i].
  for (const Platform::ColliderArea& area : areas_) {
    grids_.emplace_back();
    if (area.kind == Platform::ColliderArea::Kind::Paths) grids_.back().Build(area, searchRadius_);
  }
}

int PolygonPathfinder::CountOverlaps(Vector2 centre, float radius) const {
  int count = 0;
  // A grid is built for one radius, so it may answer only when asked for exactly that one; other
  // radii take the box check and the exact test.
  const bool grid = useEdgeGrid_ && radius == searchRadius_ && grids_.size() == areas_.size();
  for (std::size_t i = 0; i < areas_.size(); ++i) {
    if (grid && areas_[i].kind == Platform::ColliderArea::Kind::Paths) {
      count += grids_[i].ExactOverlaps(centre) ? 1 : 0;
      continue;
    }
    const Platform::Bounds2D& b = bounds_[i];
    // The strict comparisons let a disc that just touches the box go on to the exact test.
    if (centre.x + radius < b.min.x || centre.x - radius > b.max.x || centre.y + radius < b.min.y ||
        centre.y - radius > b.max.y)
      continue;
    if (Platform::AreaOverlapsDisc(areas_[i], centre, radius)) ++count;
  }
  return count;
}

// Samples start at a and stop short of b, so b itself isn't tested and a zero-length line is clear
// without a test. The sample positions depend on which end comes first, so the two directions can
// disagree; callers that must agree have to pass the ends in the same order.
bool PolygonPathfinder::IsLineClear(Vector2 a, Vector2 b) const {
  const Vector2 delta = b - a;
  const float length = delta.Length();
  if (!(length > 0.f)) return true;
  const Vector2 direction = delta / length;
  const float step = SampleStep();
  for (int k = 0;; ++k) {
    const float t = static_cast<float>(k) * step;
    if (!(t < length)) break;
    // Exactly one area must be met: none means the sample is off the floor, and two or more mean
    // that another area overlaps there.
    if (CountOverlaps(a + direction * t, searchRadius_) != 1) return false;
  }
  return true;
}

// Walks discs of 2% of the length, spaced one diameter apart, and returns the centre of the second
// that meets an area; the two hits needn't be adjacent. For a length of 10 the radius is 0.2 and
// the samples lie 0.4 apart. A line too short or not finite gives no result.
std::optional<Vector2> PolygonPathfinder::GetLineIntersect(Vector2 a, Vector2 b) const {
  const Vector2 delta = b - a;
  const float length = delta.Length();
  const float radius = 0.02f * length;
  if (!(radius > 1e-6f) || !std::isfinite(length)) return std::nullopt;
  const Vector2 direction = delta / length;
  int hits = 0;
  for (int k = 0;; ++k) {
    const float t = static_cast<float>(k) * 2.f * radius;
    if (!(t < length)) break;
    const Vector2 sample = a + direction * t;
    if (CountOverlaps(sample, radius) > 0 && ++hits == 2) return sample;
  }
  return std::nullopt;
}

bool PolygonPathfinder::PolygonHasPoint(Vector2 p, int polygon) const {
  // The short rays across the point (0.01 along x, then along y) meet the area exactly when a disc of
  // half their length round it does, to within the rays' own width.
  const Platform::ColliderArea& area = areas_[static_cast<std::size_t>(polygon)];
  if (Platform::AreaOverlapsDisc(area, p, kOnMeshRadius)) return true;
  return false;
}

Vector2 PolygonPathfinder::GetNearestToMesh(Vector2 p, int polygon) const {
  if (PolygonHasPoint(p, polygon)) return p;
  return GetNearestOffMesh(p, polygon);
}

// Tries eleven points per edge, both ends included, so the answer is the nearest sample and not
// the true nearest point. On an edge from (0,0) to (10,0), the point (3.4,1) gives (3,0). On a tie
// the earliest sample stays, and an area without paths gives p back.
Vector2 PolygonPathfinder::GetNearestOffMesh(Vector2 p, int polygon) const {
  const Platform::ColliderArea& area = areas_[static_cast<std::size_t>(polygon)];
  Vector2 best = p;
  float bestDistance = kInfinity;
  for (const auto& path : area.paths) {
    for (std::size_t i = 0; i < path.size(); ++i) {
      const Vector2 from = path[i];
      // The modulo joins the last vertex to the first, closing the path.
      const Vector2 to = path[(i + 1) % path.size()];
      for (int k = 0; k <= 10; ++k) {
        const Vector2 sample = from + (to - from) * (static_cast<float>(k) / 10.f);
        const float distance = (sample - p).SqrLength();
        if (distance < bestDistance) {
          bestDistance = distance;
          best = sample;
        }
      }
    }
  }
  return best;
}

// Blocked lines are marked by -1, which no length can equal; ShortestPathOf turns it into
// infinity.
float PolygonPathfinder::Weight(Vector2 a, Vector2 b) const {
  return IsLineClear(a, b) ? (b - a).Length() : -1.f;
}

void PolygonPathfinder::BuildCaches() {
  caches_.assign(static_cast<std::size_t>(polygonCount_), {});
  for (int polygon = 0; polygon < polygonCount_; ++polygon) {
    const std::vector<Vector2>& vertices = Vertices(polygon);
    // Rows and columns 0 and 1 are left for the ends of a query, so the matrix has the layout
    // Weights expects. Five vertices give a 7 by 7 matrix and ten line tests, each made from the
    // lower index and mirrored.
    const std::size_t n = vertices.size() + 2;
    std::vector<float>& matrix = caches_[static_cast<std::size_t>(polygon)];
    matrix.assign(n * n, -1.f);
    for (std::size_t i = 2; i < n; ++i) {
      matrix[i * n + i] = 0.f;
      for (std::size_t j = i + 1; j < n; ++j) {
        const float w = Weight(vertices[i - 2], vertices[j - 2]);
        matrix[i * n + j] = matrix[j * n + i] = w;
      }
    }
  }
}

std::vector<float> PolygonPathfinder::Weights(const std::vector<Vector2>& points,
                                              const std::vector<float>* cached) const {
  const std::size_t n = points.size();
  std::vector<float> matrix;
  // A cached matrix is taken only if its size fits these points, and it is copied because the
  // ends' rows are overwritten below.
  if (cached && cached->size() == n * n) {
    matrix = *cached;
  } else {
    matrix.assign(n * n, -1.f);
    for (std::size_t i = 2; i < n; ++i) {
      matrix[i * n + i] = 0.f;
      for (std::size_t j = i + 1; j < n; ++j)
        matrix[i * n + j] = matrix[j * n + i] = Weight(points[i], points[j]);
    }
  }
  // The rows and columns of the two ends are always computed afresh.
  for (std::size_t end = 0; end < 2 && end < n; ++end) {
    matrix[end * n + end] = 0.f;
    for (std::size_t j = 0; j < n; ++j) {
      // The line between the ends was already tested from the origin; testing it again from the
      // target could overwrite that answer with a different one.
      if (j == end || (end == 1 && j == 0)) continue;
      const float w = Weight(points[end], points[j]);
      matrix[end * n + j] = matrix[j * n + end] = w;
    }
  }
  return matrix;
}

std::vector<int> PolygonPathfinder::ShortestPath(const std::vector<float>& weights, int n, int source,
                                                 int destination) {
  return ShortestPathOf(n, source, destination, [&](std::size_t i, std::size_t j) {
    return weights[i * static_cast<std::size_t>(n) + j];
  });
}

// Dijkstra with a linear scan for the next node. Weights are asked for only from the node being
// visited to unvisited ones, which is what lets a lazy weight function skip tests. The result runs
// from source to destination, or is empty when the destination can't be reached.
template <class WeightOf>
std::vector<int> PolygonPathfinder::ShortestPathOf(int n, int source, int destination, WeightOf&& weight) {
  if (n <= 0 || source < 0 || destination < 0 || source >= n || destination >= n) return {};
  std::vector<float> dist(static_cast<std::size_t>(n), kInfinity);
  std::vector<int> precede(static_cast<std::size_t>(n), -1);
  std::vector<char> visited(static_cast<std::size_t>(n), 0);
  dist[static_cast<std::size_t>(source)] = 0.f;
  int current = source;
  // Weights aren't negative, so the destination's distance is final once it is picked and the
  // search can stop.
  while (current != destination) {
    const auto c = static_cast<std::size_t>(current);
    visited[c] = 1;
    for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
      if (visited[j]) continue;
      const float w = weight(c, j);
      const float candidate = Platform::Approximately(w, -1.f) ? kInfinity : dist[c] + w;
      // Being strict, this keeps the earliest visited predecessor among equals, and an infinite
      // candidate never replaces anything.
      if (candidate < dist[j]) {
        dist[j] = candidate;
        precede[j] = current;
      }
    }
    int next = -1;
    float nearest = kInfinity;
    for (std::size_t j = 0; j < static_cast<std::size_t>(n); ++j) {
      // Ties go to the lowest index, and unreached nodes stay at infinity and are never picked.
      if (!visited[j] && dist[j] < nearest) {
        nearest = dist[j];
        next = static_cast<int>(j);
      }
    }
    if (next < 0) return {};
    current = next;
  }
  std::vector<int> path;
  for (int node = destination; node != -1; node = precede[static_cast<std::size_t>(node)]) {
    path.push_back(node);
    if (node == source) break;
    if (path.size() > static_cast<std::size_t>(n)) return {};
  }
  std::reverse(path.begin(), path.end());
  return path;
}

// solve receives the polygon and the points, with the origin at 0, the target at 1 and the
// vertices from 2, and returns node indices or nothing when there is no path.
template <class Solve>
PolygonPathfinder::Result PolygonPathfinder::FindPathWith(Vector2 origin, Vector2 target,
                                                          Solve&& solve) const {
  Result result;
  result.correctedOrigin = origin;
  result.correctedTarget = target;
  if (polygonCount_ <= 0 || !Finite(origin) || !Finite(target)) {
    result.points = {target};
    return result;
  }
  // This tests the ends as given, before any correction, so a straight result leaves both
  // corrected ends equal to the input.
  if (IsLineClear(origin, target)) {
    result.outcome = Outcome::Straight;
    result.points = {target};
    return result;
  }

  int polygon = 0;
  float nearest = kInfinity;
  for (int i = 0; i < polygonCount_; ++i) {
    const Vector2 onMesh = GetNearestToMesh(origin, i);
    const float distance = (onMesh - origin).Length();
    if (distance < nearest) {
      nearest = distance;
      polygon = i;
      result.correctedOrigin = onMesh;
    }
  }
  // The target is moved onto the origin's polygon even if another lies nearer, because the graph
  // holds the vertices of one polygon only.
  result.correctedTarget = GetNearestToMesh(target, polygon);

  // The ends, then every vertex at its own index (an end that equals a vertex costs a zero-length edge,
  // dropped below), so the cached rows stay where they were computed.
  std::vector<Vector2> points{result.correctedOrigin, result.correctedTarget};
  const std::vector<Vector2>& vertices = Vertices(polygon);
  points.insert(points.end(), vertices.begin(), vertices.end());
  const std::vector<int> nodes = solve(polygon, points);
  if (nodes.empty()) {
    result.outcome = Outcome::NoPath;
    result.points = {target};
    return result;
  }
  result.outcome = Outcome::Path;
  for (int node : nodes) {
    const Vector2 p = points[static_cast<std::size_t>(node)];
    if (!result.points.empty() && result.points.back() == p) continue;
    result.points.push_back(p);
  }
  return result;
}

PolygonPathfinder::Result PolygonPathfinder::FindPath(Vector2 origin, Vector2 target, bool useCache) const {
  return FindPathWith(origin, target, [&](int polygon, const std::vector<Vector2>& points) {
    const std::vector<float>* cached = useCache && static_cast<std::size_t>(polygon) < caches_.size()
                                           ? &caches_[static_cast<std::size_t>(polygon)]
                                           : nullptr;
    return ShortestPath(Weights(points, cached), static_cast<int>(points.size()), 0, 1);
  });
}

// Unlike FindPath, this keeps vertex line answers from query to query in lazyLines_, which it
// writes although the method is const; answers for the ends last one query.
PolygonPathfinder::Result PolygonPathfinder::FindPathLazily(Vector2 origin, Vector2 target) const {
  return FindPathWith(origin, target, [&](int polygon, const std::vector<Vector2>& points) {
    const std::size_t n = points.size();
    if (lazyLines_.size() != static_cast<std::size_t>(polygonCount_))
      lazyLines_.assign(static_cast<std::size_t>(polygonCount_), {});
    std::vector<std::int8_t>& known = lazyLines_[static_cast<std::size_t>(polygon)];
    const std::size_t vertices = n - 2;
    if (known.size() != vertices * vertices) known.assign(vertices * vertices, 0);
    // The ends' rows and columns, as Weights computes them afresh: from the end's side.
    std::vector<float> ends(2 * n, 0.f);
    // Needed beside the weights, since 0 and -1 are both real answers there and can't mean
    // untested.
    std::vector<char> endsKnown(2 * n, 0);
    return ShortestPathOf(static_cast<int>(n), 0, 1, [&](std::size_t i, std::size_t j) -> float {
      if (i == j) return 0.f;
      // Taking the smaller index as the end gives the origin-target pair a single slot, tested
      // from the origin as in Weights. With n = 8, the pair (5,1) uses slot 1 * 8 + 5 = 13.
      if (i < 2 || j < 2) {
        // Row 0 holds every line from the origin (the target's included); row 1 those from the target.
        const std::size_t end = std::min(i, j), other = end == i ? j : i;
        const std::size_t slot = end * n + other;
        if (!endsKnown[slot]) {
          ends[slot] = Weight(points[end], points[other]);
          endsKnown[slot] = 1;
        }
        return ends[slot];
      }
      // A pair of vertices, tested from the lower index as the cache tests it.
      const std::size_t lo = std::min(i, j) - 2, hi = std::max(i, j) - 2;
      // 0 is untested, 1 clear and 2 blocked. Nodes 5 and 3 give lo = 1 and hi = 3, so both
      // directions share one entry.
      std::int8_t& state = known[lo * vertices + hi];
      if (state == 0) state = IsLineClear(points[lo + 2], points[hi + 2]) ? 1 : 2;
      return state == 1 ? (points[hi + 2] - points[lo + 2]).Length() : -1.f;
    });
  });
}

}  // namespace PX
