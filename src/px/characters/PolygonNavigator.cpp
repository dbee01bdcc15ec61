#include "px/characters/PolygonNavigator.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics2d/AreaTests.h"

namespace PX {

using Platform::ColliderArea;
using Platform::Vector2;

namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();
// At most how many points the check for a walled-in end reaches before it leaves the question to the
// search (an eighth of them, at least 8).
constexpr int kWalledInCap = 256;
// Vertices of a graph the first search treats as a small room's.
constexpr int kSmallGraph = 96;
// What the cut-outs do to a line of the graph.
constexpr int kSlotUnknown = 0, kSlotClear = 1, kSlotBlocked = 2;
// How many moves the graph's line answers are kept through before they are all forgotten.
constexpr std::uint16_t kMaxCutOutEpoch = (1 << 14) - 1;
constexpr std::size_t kMaxCutOutMoves = 64;

bool Finite(Vector2 v) {
  return std::isfinite(v.x) && std::isfinite(v.y);
}

bool SameArea(const ColliderArea& a, const ColliderArea& b) {
  return a.kind == b.kind && a.centre == b.centre && a.radius == b.radius && a.paths == b.paths;
}

bool SameAreas(const std::vector<ColliderArea>& a, const std::vector<ColliderArea>& b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), SameArea);
}

// Whether `areas` with the last `cuts` paths of the first left out are `base`.
bool SameAreasLeavingOut(const std::vector<ColliderArea>& areas, int cuts,
                         const std::vector<ColliderArea>& base) {
  if (cuts <= 0) return SameAreas(areas, base);
  if (areas.size() != base.size() || areas.empty()) return false;
  const ColliderArea &a = areas[0], &b = base[0];
  const auto kept = a.paths.size() - static_cast<std::size_t>(cuts);
  return a.kind == b.kind && a.centre == b.centre && a.radius == b.radius && kept == b.paths.size() &&
         std::equal(b.paths.begin(), b.paths.end(), a.paths.begin()) &&
         std::equal(areas.begin() + 1, areas.end(), base.begin() + 1, SameArea);
}

// Whether the segment a + (b - a) t, t in [0, 1], meets the box.
bool SegmentMeetsBox(Vector2 a, Vector2 b, const Platform::Bounds2D& box) {
  double t0 = 0.0, t1 = 1.0;
  const double origin[2] = {a.x, a.y}, delta[2] = {double(b.x) - a.x, double(b.y) - a.y};
  const double lo[2] = {box.min.x, box.min.y}, hi[2] = {box.max.x, box.max.y};
  for (int axis = 0; axis < 2; ++axis) {
    if (delta[axis] == 0.0) {
      if (origin[axis] < lo[axis] || origin[axis] > hi[axis]) return false;
      continue;
    }
    double s0 = (lo[axis] - origin[axis]) / delta[axis], s1 = (hi[axis] - origin[axis]) / delta[axis];
    if (s0 > s1) std::swap(s0, s1);
    t0 = std::max(t0, s0);
    t1 = std::min(t1, s1);
    if (t0 > t1) return false;
  }
  return true;
}

Platform::Bounds2D BoxOf(const std::vector<Vector2>& path) {
  Platform::Bounds2D box{path[0], path[0]};
  for (Vector2 v : path) box.Encapsulate(v);
  return box;
}

Platform::Bounds2D Grown(const Platform::Bounds2D& box, float by) {
  return {box.min - Vector2{by, by}, box.max + Vector2{by, by}};
}

double Straight(Vector2 a, Vector2 b) {
  const double dx = double(a.x) - b.x, dy = double(a.y) - b.y;
  return std::sqrt(dx * dx + dy * dy);
}

}  // namespace

void PolygonNavigator::SetAreas(std::vector<ColliderArea> areas, int polygonCount, int cutOutPaths) {
  polygonCount = std::clamp(polygonCount, 0, static_cast<int>(areas.size()));
  // Cut-outs are kept apart only where they can only shrink the one area there is.
  int cuts = 0;
  if (cutOutPaths > 0 && areas.size() == 1 && polygonCount == 1 &&
      areas[0].kind == ColliderArea::Kind::Paths &&
      areas[0].paths.size() > static_cast<std::size_t>(cutOutPaths))
    cuts = cutOutPaths;
  const bool baseSame = polygonCount == polygonCount_ && SameAreasLeavingOut(areas, cuts, baseAreas_);
  if (baseSame && cuts == cutOutPaths_ && SameAreas(areas, areas_)) return;

  if (!baseSame) {
    baseAreas_ = areas;
    if (cuts > 0) baseAreas_[0].paths.resize(baseAreas_[0].paths.size() - static_cast<std::size_t>(cuts));
    graphs_.assign(static_cast<std::size_t>(polygonCount), {});
    baseProbes_ = {};
  }
  // The areas without cut-outs have one probe, whether cut-outs lie over it or none do: it passes between
  // the two roles as the first character stops or the last one leaves.
  const int cutsBefore = cutOutPaths_;
  if (baseSame && cuts > 0 && cutsBefore == 0 && probes_.built && !baseProbes_.built) {
    baseProbes_ = std::move(probes_);
  } else if (baseSame && cuts == 0 && cutsBefore > 0 && baseProbes_.built) {
    probes_ = std::move(baseProbes_);
    baseProbes_ = {};
    for (auto& probe : probes_.byArea)
      if (probe) probe->SetExtraHoles({});
  } else {
    probes_ = {};
  }
  // Cut-outs that move keep the answers of the lines no moved one can change.
  const bool keepAnswers = baseSame && cuts > 0 && cuts == cutsBefore;
  std::vector<std::vector<Vector2>> holesBefore;
  if (keepAnswers) holesBefore = std::move(cutOutHoles_);
  polygonCount_ = polygonCount;
  cutOutPaths_ = cuts;
  cutOutBoxes_.clear();
  cutOutHoles_.clear();
  if (!keepAnswers) ForgetCutOutAnswers();
  if (cuts > 0) {
    const auto& paths = areas[0].paths;
    cutOutHoles_.assign(paths.end() - cuts, paths.end());
    if (baseProbes_.built && baseProbes_.byArea[0]) baseProbes_.byArea[0]->SetExtraHoles(cutOutHoles_);
    for (std::size_t p = paths.size() - static_cast<std::size_t>(cuts); p < paths.size(); ++p) {
      if (!paths[p].empty()) cutOutBoxes_.push_back(BoxOf(paths[p]));
    }
  }
  // Cut-outs moved with the same number of points each leave every vertex on its path.
  bool samePaths = keepAnswers && holesBefore.size() == cutOutHoles_.size();
  for (std::size_t h = 0; samePaths && h < holesBefore.size(); ++h)
    samePaths = holesBefore[h].size() == cutOutHoles_[h].size();
  areas_ = std::move(areas);
  if (!samePaths) pathOfVertex_.assign(static_cast<std::size_t>(polygonCount), {});
  for (int p = 0; p < polygonCount && !samePaths; ++p) {
    const ColliderArea& area = areas_[static_cast<std::size_t>(p)];
    if (area.kind != ColliderArea::Kind::Paths) continue;
    for (std::size_t h = 0; h < area.paths.size(); ++h)
      pathOfVertex_[static_cast<std::size_t>(p)].insert(pathOfVertex_[static_cast<std::size_t>(p)].end(),
                                                        area.paths[h].size(), static_cast<std::int32_t>(h));
  }
  reference_.SetAreas(areas_, polygonCount);
  reference_.SetAccuracy(accuracy_);
  if (keepAnswers) KeepCutOutAnswers(holesBefore);
}

void PolygonNavigator::ForgetCutOutAnswers() {
  cutOutLines_.clear();
  cutOutSlots_.clear();
  cutOutEpoch_ = 0;
  movesLeft_.clear();
  movesArrived_.clear();
}

bool PolygonNavigator::AnswerStands(bool clear, std::uint16_t since, Vector2 a, Vector2 b) const {
  const float reach = reference_.SearchRadius() + 1e-3f;
  for (const auto& [epoch, box] : clear ? movesArrived_ : movesLeft_)
    if (epoch > since && SegmentMeetsBox(a, b, Grown(box, reach))) return false;
  return true;
}

void PolygonNavigator::KeepCutOutAnswers(const std::vector<std::vector<Vector2>>& before) {
  if (graphs_.empty()) {
    ForgetCutOutAnswers();
    return;
  }
  const Graph& graph = graphs_[0];
  const std::size_t cutPoints = reference_.Vertices(0).size() - static_cast<std::size_t>(graph.vertexCount);
  const std::size_t count = 2 + reference_.Vertices(0).size();
  bool sameShape = graph.built && before.size() == cutOutHoles_.size() &&
                   cutOutSlots_.size() == graph.neighbours.size() && cutOutLines_.size() == cutPoints * count;
  for (std::size_t h = 0; sameShape && h < before.size(); ++h)
    sameShape = before[h].size() == cutOutHoles_[h].size();
  if (!sameShape) {
    ForgetCutOutAnswers();
    return;
  }
  // Where the moved cut-outs were (a blocked line there may now be clear) and where they are (a clear
  // line there may now be blocked); a line out of reach of both keeps its answer.
  std::vector<Platform::Bounds2D> left, arrived;
  std::vector<char> movedPoint;
  for (std::size_t h = 0; h < before.size(); ++h) {
    const bool moved = before[h] != cutOutHoles_[h];
    movedPoint.insert(movedPoint.end(), before[h].size(), moved ? 1 : 0);
    if (!moved || before[h].empty()) continue;
    left.push_back(BoxOf(before[h]));
    arrived.push_back(BoxOf(cutOutHoles_[h]));
  }
  if (left.empty()) return;

  // The graph's lines are many: each answer is checked against the moves since it was given when a search
  // next reads it. After many moves, all are forgotten.
  if (cutOutEpoch_ >= kMaxCutOutEpoch || movesLeft_.size() + left.size() > kMaxCutOutMoves) {
    std::fill(cutOutSlots_.begin(), cutOutSlots_.end(), std::uint16_t{0});
    std::fill(cutOutLines_.begin(), cutOutLines_.end(), std::uint16_t{0});
    cutOutEpoch_ = 0;
    movesLeft_.clear();
    movesArrived_.clear();
  } else {
    ++cutOutEpoch_;
    for (const auto& box : left) movesLeft_.push_back({cutOutEpoch_, box});
    for (const auto& box : arrived) movesArrived_.push_back({cutOutEpoch_, box});
  }

  // The lines from a moved cut-out's points and to them are tested again; the others are checked
  // against the moves when a search next reads them, as the graph's are.
  const auto cutStart = static_cast<std::size_t>(2 + graph.vertexCount);
  for (std::size_t k = 0; k < cutPoints; ++k) {
    const auto row = cutOutLines_.begin() + static_cast<std::ptrdiff_t>(k * count);
    if (movedPoint[k]) {
      std::fill(row, row + static_cast<std::ptrdiff_t>(count), std::uint16_t{0});
      continue;
    }
    for (std::size_t m = 0; m < cutPoints; ++m)
      if (movedPoint[m]) row[static_cast<std::ptrdiff_t>(cutStart + m)] = 0;
  }
}

void PolygonNavigator::SetAccuracy(float accuracy) {
  const float before = reference_.SearchRadius();
  accuracy_ = accuracy;
  reference_.SetAccuracy(accuracy);
  if (reference_.SearchRadius() == before) return;
  probes_ = {};
  baseProbes_ = {};
  graphs_.assign(static_cast<std::size_t>(polygonCount_), {});
  ForgetCutOutAnswers();
}

void PolygonNavigator::EnsureProbes(Probes& probes, const std::vector<ColliderArea>& areas) const {
  if (probes.built) return;
  probes.byArea.clear();
  probes.boxes.clear();
  for (const ColliderArea& area : areas) {
    probes.boxes.push_back(area.Bounds({}));
    if (area.kind != ColliderArea::Kind::Paths) {
      probes.byArea.push_back(nullptr);
      continue;
    }
    auto probe = std::make_unique<PolygonAreaProbe>();
    probe->Build(area, reference_.SearchRadius());
    probes.byArea.push_back(std::move(probe));
  }
  probes.built = true;
}

bool PolygonNavigator::IsLineClear(Vector2 a, Vector2 b) const {
  return LineClearOnAreas(a, b);
}

void PolygonNavigator::EnsureLineProbes() const {
  if (cutOutPaths_ == 0) {
    EnsureProbes(probes_, areas_);
    return;
  }
  if (baseProbes_.built) return;
  EnsureProbes(baseProbes_, baseAreas_);
  if (baseProbes_.byArea[0]) baseProbes_.byArea[0]->SetExtraHoles(cutOutHoles_);
}

bool PolygonNavigator::LineClearOnAreas(Vector2 a, Vector2 b, int pathA, int pathB) const {
  EnsureLineProbes();
  if (cutOutPaths_ > 0) return LineClear(baseProbes_, baseAreas_, a, b, pathA, pathB, true);
  return LineClear(probes_, areas_, a, b, pathA, pathB);
}

bool PolygonNavigator::LineClear(const Probes& probes, const std::vector<ColliderArea>& areas, Vector2 a,
                                 Vector2 b, int pathA, int pathB, bool withCutOuts) const {
  const Vector2 delta = b - a;
  const float length = delta.Length();
  if (!(length > 0.f)) return true;
  if (!std::isfinite(length)) return false;
  const Vector2 direction = delta / length;
  const float radius = reference_.SearchRadius();
  const float step = 100.f * radius * radius;
  // The samples are t = k * step for every k with t < length, as the reference takes them.
  int count = static_cast<int>(std::min(double(length) / step, 1e9));
  while (count > 0 && !(static_cast<float>(count - 1) * step < length)) --count;
  while (static_cast<float>(count) * step < length) ++count;

  // Only areas whose box comes within reach of the line can meet a sample's disc.
  const float reach = radius + 1e-3f;
  const Platform::Bounds2D line{{std::min(a.x, b.x) - reach, std::min(a.y, b.y) - reach},
                                {std::max(a.x, b.x) + reach, std::max(a.y, b.y) + reach}};
  int relevant[4];
  int relevantCount = 0;
  bool many = false;
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].IsEmpty() || !probes.boxes[i].Intersects(line)) continue;
    if (relevantCount == 4) {
      many = true;
      break;
    }
    relevant[relevantCount++] = static_cast<int>(i);
  }
  if (relevantCount == 0) return false;  // the first sample meets no area
  if (relevantCount == 1 && probes.byArea[static_cast<std::size_t>(relevant[0])]) {
    const PolygonAreaProbe& probe = *probes.byArea[static_cast<std::size_t>(relevant[0])];
    // With one area near, a sample deep in one of its holes meets no area at all.
    if (withCutOuts) return probe.AllSamplesOverlapWithExtras(a, direction, step, count, pathA, pathB);
    if (probe.SampleDeepInHole(a, direction, step, count, pathA, pathB)) return false;
    return probe.VisitSamples(a, direction, step, count, [](int, int, bool overlaps) { return overlaps; });
  }

  // Several areas: count, per sample, the areas its disc meets; exactly one everywhere is clear.
  std::vector<std::uint8_t> counts(static_cast<std::size_t>(count), 0);
  for (std::size_t i = 0; i < areas.size(); ++i) {
    if (areas[i].IsEmpty()) continue;
    if (!many &&
        std::find(relevant, relevant + relevantCount, static_cast<int>(i)) == relevant + relevantCount)
      continue;
    const PolygonAreaProbe* probe = probes.byArea[i].get();
    auto add = [&](int first, int last, bool overlaps) {
      if (!overlaps) return true;
      for (int k = first; k <= last; ++k)
        if (++counts[static_cast<std::size_t>(k)] > 1) return false;
      return true;
    };
    if (probe) {
      if (!probe->VisitSamples(a, direction, step, count, add)) return false;
      continue;
    }
    const Platform::Bounds2D& box = probes.boxes[i];
    for (int k = 0; k < count; ++k) {
      const Vector2 c = a + direction * (static_cast<float>(k) * step);
      if (c.x + radius < box.min.x || c.x - radius > box.max.x || c.y + radius < box.min.y ||
          c.y - radius > box.max.y)
        continue;
      if (Platform::AreaOverlapsDisc(areas[i], c, radius) && !add(k, k, true)) return false;
    }
  }
  return std::all_of(counts.begin(), counts.end(), [](std::uint8_t c) { return c == 1; });
}

void PolygonNavigator::BuildCaches() {
  EnsureLineProbes();
  for (int p = 0; p < polygonCount_; ++p) BuildGraph(p);
}

void PolygonNavigator::BuildGraph(int polygon) {
  Graph& graph = graphs_[static_cast<std::size_t>(polygon)];
  if (graph.built) return;
  const bool apart = cutOutPaths_ > 0;
  Probes& probes = apart ? baseProbes_ : probes_;
  const std::vector<ColliderArea>& areas = apart ? baseAreas_ : areas_;
  EnsureProbes(probes, areas);
  std::vector<Vector2> vertices;
  const ColliderArea& area = areas[static_cast<std::size_t>(polygon)];
  if (area.kind == ColliderArea::Kind::Paths)
    for (const auto& path : area.paths) vertices.insert(vertices.end(), path.begin(), path.end());
  const int n = static_cast<int>(vertices.size());
  const std::vector<std::int32_t>& pathOf = pathOfVertex_[static_cast<std::size_t>(polygon)];
  // The clear pairs, each tested from its lower index as the reference's weight matrix tests it.
  std::vector<std::pair<std::int32_t, Neighbour>> pairs;
  std::vector<std::int32_t> degree(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i < n; ++i) {
    for (int j = i + 1; j < n; ++j) {
      const Vector2 a = vertices[static_cast<std::size_t>(i)], b = vertices[static_cast<std::size_t>(j)];
      if (!LineClear(probes, areas, a, b, pathOf[static_cast<std::size_t>(i)],
                     pathOf[static_cast<std::size_t>(j)]))
        continue;
      pairs.push_back({i, {j, (b - a).Length()}});
      ++degree[static_cast<std::size_t>(i)];
      ++degree[static_cast<std::size_t>(j)];
    }
  }
  graph.vertexCount = n;
  graph.offsets.assign(static_cast<std::size_t>(n) + 1, 0);
  for (int i = 0; i < n; ++i)
    graph.offsets[static_cast<std::size_t>(i) + 1] =
        graph.offsets[static_cast<std::size_t>(i)] + degree[static_cast<std::size_t>(i)];
  graph.neighbours.assign(pairs.size() * 2, {});
  std::vector<std::int32_t> fill(graph.offsets.begin(), graph.offsets.end() - 1);
  for (const auto& [i, neighbour] : pairs) {
    graph.neighbours[static_cast<std::size_t>(fill[static_cast<std::size_t>(i)]++)] = neighbour;
    graph.neighbours[static_cast<std::size_t>(fill[static_cast<std::size_t>(neighbour.vertex)]++)] = {
        i, neighbour.weight};
  }
  // Each vertex's neighbours by direction, so that a search towards the target looks only ahead.
  graph.angles.assign(graph.neighbours.size(), 0.f);
  graph.nearest.assign(static_cast<std::size_t>(n), kInfinity);
  std::vector<std::pair<float, Neighbour>> sorted;
  for (int i = 0; i < n; ++i) {
    const auto from = static_cast<std::size_t>(graph.offsets[static_cast<std::size_t>(i)]),
               to = static_cast<std::size_t>(graph.offsets[static_cast<std::size_t>(i) + 1]);
    const Vector2 v = vertices[static_cast<std::size_t>(i)];
    sorted.clear();
    for (std::size_t e = from; e < to; ++e) {
      const Neighbour& nb = graph.neighbours[e];
      const Vector2 d = vertices[static_cast<std::size_t>(nb.vertex)] - v;
      sorted.push_back({std::atan2(d.y, d.x), nb});
      graph.nearest[static_cast<std::size_t>(i)] =
          std::min(graph.nearest[static_cast<std::size_t>(i)], nb.weight);
    }
    std::sort(sorted.begin(), sorted.end(), [](const auto& x, const auto& y) {
      return x.first < y.first || (x.first == y.first && x.second.vertex < y.second.vertex);
    });
    for (std::size_t k = 0; k < sorted.size(); ++k) {
      graph.angles[from + k] = sorted[k].first;
      graph.neighbours[from + k] = sorted[k].second;
    }
  }
  BuildVertexGrid(graph, vertices);
  graph.built = true;
}

void PolygonNavigator::BuildVertexGrid(Graph& graph, const std::vector<Vector2>& vertices) {
  const int n = static_cast<int>(vertices.size());
  graph.gridColumns = graph.gridRows = 0;
  graph.cellStarts.clear();
  graph.cellVertices.clear();
  if (n == 0) return;
  Platform::Bounds2D box{vertices[0], vertices[0]};
  for (Vector2 v : vertices) box.Encapsulate(v);
  const double width = std::max(double(box.max.x) - box.min.x, 1e-3),
               height = std::max(double(box.max.y) - box.min.y, 1e-3);
  // About four vertices a cell.
  graph.gridCell = std::max(std::sqrt(width * height * 4.0 / n), std::max(width, height) / 1024.0);
  graph.gridX = box.min.x;
  graph.gridY = box.min.y;
  graph.gridColumns = std::max(1, static_cast<int>(std::ceil(width / graph.gridCell)));
  graph.gridRows = std::max(1, static_cast<int>(std::ceil(height / graph.gridCell)));
  auto cellOf = [&](Vector2 v) {
    const int cx =
        std::clamp(static_cast<int>((v.x - graph.gridX) / graph.gridCell), 0, graph.gridColumns - 1);
    const int cy = std::clamp(static_cast<int>((v.y - graph.gridY) / graph.gridCell), 0, graph.gridRows - 1);
    return cy * graph.gridColumns + cx;
  };
  graph.cellStarts.assign(static_cast<std::size_t>(graph.gridColumns * graph.gridRows) + 1, 0);
  for (Vector2 v : vertices) ++graph.cellStarts[static_cast<std::size_t>(cellOf(v)) + 1];
  for (std::size_t c = 1; c < graph.cellStarts.size(); ++c) graph.cellStarts[c] += graph.cellStarts[c - 1];
  graph.cellVertices.assign(static_cast<std::size_t>(n), 0);
  std::vector<std::int32_t> fill(graph.cellStarts.begin(), graph.cellStarts.end() - 1);
  for (int i = 0; i < n; ++i)
    graph.cellVertices[static_cast<std::size_t>(
        fill[static_cast<std::size_t>(cellOf(vertices[static_cast<std::size_t>(i)]))]++)] = i;
}

template <class F>
void PolygonNavigator::ForNeighbourSlotsToward(const Graph& graph, int v, Vector2 at, Vector2 b, double sum,
                                               F&& f) {
  const auto index = static_cast<std::size_t>(v);
  const std::int32_t first = graph.offsets[index], last = graph.offsets[index + 1];
  const double dx = double(b.x) - at.x, dy = double(b.y) - at.y;
  const double D = std::sqrt(dx * dx + dy * dy);
  const double w = graph.nearest[index];
  // Room for the float sums the searches compare.
  const double S = sum + 1e-5 * (1 + std::abs(sum));
  if (!std::isfinite(S) || !(D > 1e-6) || !(w > 1e-6) || first == last) {
    f(first, last);
    return;
  }
  // A point at distance w and angle t from the direction of b has |v p| + |p b| <= S only when
  // cos t >= (S - (S^2 - D^2) / (2w)) / D, and that bound only rises with w.
  const double lowestCos = (S - (S * S - D * D) / (2 * w)) / D;
  if (lowestCos <= -1) {
    f(first, last);
    return;
  }
  const double pi = 3.14159265358979323846;
  const double spread = std::acos(std::min(lowestCos, 1.0)) + 1e-4;
  if (spread >= pi) {
    f(first, last);
    return;
  }
  const double centre = std::atan2(dy, dx);
  const float* angles = graph.angles.data();
  auto slot = [&](double angle) {
    return static_cast<std::int32_t>(
        std::lower_bound(angles + first, angles + last, static_cast<float>(angle)) - angles);
  };
  double lo = centre - spread, hi = centre + spread;
  if (lo < -pi) {
    f(first, slot(hi));
    f(slot(lo + 2 * pi), last);
  } else if (hi > pi) {
    f(slot(lo), last);
    f(first, slot(hi - 2 * pi));
  } else {
    f(slot(lo), slot(hi));
  }
}

template <class F>
void PolygonNavigator::ForVerticesInEllipse(const Graph& graph, Vector2 a, Vector2 b, double sum, F&& f) {
  if (graph.gridColumns == 0) return;
  auto visitRow = [&](int y, int x0, int x1) {
    const auto rowStart = static_cast<std::size_t>(y * graph.gridColumns);
    const std::int32_t from = graph.cellStarts[rowStart + static_cast<std::size_t>(x0)],
                       to = graph.cellStarts[rowStart + static_cast<std::size_t>(x1) + 1];
    for (std::int32_t i = from; i < to; ++i) f(graph.cellVertices[static_cast<std::size_t>(i)]);
  };
  const double ax = a.x, ay = a.y, bx = b.x, by = b.y;
  const double focal = std::hypot(bx - ax, by - ay);
  // Room for rounding, in the sums and in the cells' edges.
  const double slack = 1e-3 + 1e-6 * std::abs(sum);
  const double S = sum + slack;
  if (!std::isfinite(S) || !(focal > 1e-9)) {
    for (int y = 0; y < graph.gridRows; ++y) visitRow(y, 0, graph.gridColumns - 1);
    return;
  }
  if (S < focal) return;
  // The ellipse x^2 / A^2 + y^2 / B^2 <= 1 in its own axes (u along the foci), turned back: in world
  // offsets from its centre, P dx^2 + 2 Q dx dy + R dy^2 <= 1.
  const double A = S / 2, B = std::sqrt(std::max(A * A - focal * focal / 4, 1e-18));
  const double ux = (bx - ax) / focal, uy = (by - ay) / focal;
  const double P = ux * ux / (A * A) + uy * uy / (B * B);
  const double Q = ux * uy * (1 / (A * A) - 1 / (B * B));
  const double R = uy * uy / (A * A) + ux * ux / (B * B);
  const double cx = (ax + bx) / 2, cy = (ay + by) / 2;
  const double halfWidth = std::sqrt(A * A * ux * ux + B * B * uy * uy);
  const double halfHeight = std::sqrt(A * A * uy * uy + B * B * ux * ux);
  const double rightmostDy = -Q * halfWidth / R;  // the leftmost point is at -rightmostDy
  // The ellipse's x-range at height dy from its centre (within its height: below 0 is rounding).
  auto rangeAt = [&](double dy, double& lo, double& hi) {
    const double root = std::sqrt(std::max(Q * Q * dy * dy - P * (R * dy * dy - 1), 0.0));
    lo = std::min(lo, (-Q * dy - root) / P);
    hi = std::max(hi, (-Q * dy + root) / P);
  };
  auto column = [&](double x) {
    return static_cast<int>(
        std::clamp(std::floor((x - graph.gridX) / graph.gridCell), -1.0, double(graph.gridColumns)));
  };
  int y = std::max(0, static_cast<int>(std::floor((cy - halfHeight - slack - graph.gridY) / graph.gridCell)));
  const int lastRow =
      std::min(graph.gridRows - 1,
               static_cast<int>(std::floor((cy + halfHeight + slack - graph.gridY) / graph.gridCell)));
  for (; y <= lastRow; ++y) {
    // The band of this row, grown by the slack, clipped to the ellipse's height.
    const double dy0 = std::max(graph.gridY + y * graph.gridCell - slack - cy, -halfHeight);
    const double dy1 = std::min(graph.gridY + (y + 1) * graph.gridCell + slack - cy, halfHeight);
    if (dy0 > dy1) continue;
    double lo = std::numeric_limits<double>::infinity(), hi = -lo;
    rangeAt(dy0, lo, hi);
    rangeAt(dy1, lo, hi);
    if (rightmostDy >= dy0 && rightmostDy <= dy1) hi = std::max(hi, halfWidth);
    if (-rightmostDy >= dy0 && -rightmostDy <= dy1) lo = std::min(lo, -halfWidth);
    if (lo > hi) continue;
    const int x0 = std::max(0, column(cx + lo - slack)),
              x1 = std::min(graph.gridColumns - 1, column(cx + hi + slack));
    if (x0 <= x1) visitRow(y, x0, x1);
  }
}

bool PolygonNavigator::NearCutOut(Vector2 a, Vector2 b) const {
  return LineNearBoxes(a, b, cutOutBoxes_);
}

bool PolygonNavigator::LineNearBoxes(Vector2 a, Vector2 b,
                                     const std::vector<Platform::Bounds2D>& boxes) const {
  const float reach = reference_.SearchRadius() + 1e-3f;
  // Most lines pass well clear of every box: their own box tells, before the exact clip (with a little
  // more room, for rounding).
  const float loose = reach + 1e-4f;
  const float minX = std::min(a.x, b.x) - loose, maxX = std::max(a.x, b.x) + loose;
  const float minY = std::min(a.y, b.y) - loose, maxY = std::max(a.y, b.y) + loose;
  for (const Platform::Bounds2D& box : boxes) {
    if (box.min.x > maxX || box.max.x < minX || box.min.y > maxY || box.max.y < minY) continue;
    if (SegmentMeetsBox(a, b, Grown(box, reach))) return true;
  }
  return false;
}

Vector2 PolygonNavigator::NearestToMesh(Vector2 p, int polygon) const {
  EnsureLineProbes();
  const bool cutOuts = cutOutPaths_ > 0;
  const PolygonAreaProbe* probe =
      (cutOuts ? baseProbes_ : probes_).byArea[static_cast<std::size_t>(polygon)].get();
  const float radius = PolygonPathfinder::kOnMeshRadius;
  const bool onMesh =
      probe && radius <= SearchRadius()
          ? (cutOuts ? probe->ExactDiscOverlapsWithExtras(p, radius) : probe->ExactDiscOverlaps(p, radius))
          : reference_.PolygonHasPoint(p, polygon);
  return onMesh ? p : reference_.GetNearestOffMesh(p, polygon);
}

PolygonNavigator::Result PolygonNavigator::FindPath(Vector2 origin, Vector2 target) {
  Result result;
  result.correctedOrigin = origin;
  result.correctedTarget = target;
  if (polygonCount_ <= 0 || !Finite(origin) || !Finite(target)) {
    result.points = {target};
    return result;
  }
  if (IsLineClear(origin, target)) {
    result.outcome = Outcome::Straight;
    result.points = {target};
    return result;
  }
  int polygon = 0;
  float nearest = kInfinity;
  for (int i = 0; i < polygonCount_; ++i) {
    const Vector2 onMesh = NearestToMesh(origin, i);
    const float distance = (onMesh - origin).Length();
    if (distance < nearest) {
      nearest = distance;
      polygon = i;
      result.correctedOrigin = onMesh;
    }
  }
  result.correctedTarget = NearestToMesh(target, polygon);
  std::vector<Vector2> points{result.correctedOrigin, result.correctedTarget};
  const std::vector<Vector2>& vertices = Vertices(polygon);
  points.insert(points.end(), vertices.begin(), vertices.end());
  // The straight line between the ends, when they stand as asked, was found blocked above.
  const bool endsBlocked = result.correctedOrigin == origin && result.correctedTarget == target;
  const std::vector<int> nodes = ShortestPath(polygon, points, endsBlocked);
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

std::vector<int> PolygonNavigator::ShortestPath(int polygon, const std::vector<Vector2>& points,
                                                bool endsBlocked) {
  BuildGraph(polygon);
  EnsureLineProbes();
  const Graph& graph = graphs_[static_cast<std::size_t>(polygon)];
  const int count = static_cast<int>(points.size());
  const bool cutOuts = polygon == 0 && cutOutPaths_ > 0;
  const int cutStart = 2 + graph.vertexCount;  // the first cut-out point, if any

  // Line answers of this query for the ends' lines: -1 not yet tested.
  startLines_.assign(static_cast<std::size_t>(count), -1);
  targetLines_.assign(static_cast<std::size_t>(count), -1);
  if (endsBlocked) startLines_[1] = 0;
  const std::vector<std::int32_t>& pathOf = pathOfVertex_[static_cast<std::size_t>(polygon)];
  auto pathOfNode = [&](int node) {
    return node >= 2 && static_cast<std::size_t>(node - 2) < pathOf.size()
               ? pathOf[static_cast<std::size_t>(node - 2)]
               : -1;
  };
  auto clear = [&](int u, int v) {
    const int lo = std::min(u, v), hi = std::max(u, v);
    auto test = [&] {
      return LineClearOnAreas(points[static_cast<std::size_t>(lo)], points[static_cast<std::size_t>(hi)],
                              pathOfNode(lo), pathOfNode(hi));
    };
    if (lo <= 1) {
      std::int8_t& known = (lo == 0 ? startLines_ : targetLines_)[static_cast<std::size_t>(hi)];
      if (known < 0) known = test() ? 1 : 0;
      return known == 1;
    }
    // A line from a cut-out point: kept while the cut-outs stand.
    std::uint16_t& known =
        cutOutLines_[static_cast<std::size_t>(hi - cutStart) * static_cast<std::size_t>(count) +
                     static_cast<std::size_t>(lo)];
    int state = known & 3;
    if (state != kSlotUnknown && (known >> 2) != cutOutEpoch_ &&
        !AnswerStands(state == kSlotClear, static_cast<std::uint16_t>(known >> 2),
                      points[static_cast<std::size_t>(lo)], points[static_cast<std::size_t>(hi)]))
      state = kSlotUnknown;
    if (state == kSlotUnknown) state = test() ? kSlotClear : kSlotBlocked;
    known = static_cast<std::uint16_t>(cutOutEpoch_ << 2 | state);
    return state == kSlotClear;
  };
  if (cutOuts) {
    const std::size_t lines = static_cast<std::size_t>(count - cutStart) * static_cast<std::size_t>(count);
    if (cutOutLines_.size() != lines) cutOutLines_.assign(lines, 0);
    if (cutOutSlots_.size() != graph.neighbours.size()) cutOutSlots_.assign(graph.neighbours.size(), 0);
  }
  // The graph's line in a slot, as the cut-outs leave it: tested once while they stand.
  auto slotClear = [&](std::int32_t slot, int c, int j) {
    std::uint16_t& word = cutOutSlots_[static_cast<std::size_t>(slot)];
    int state = word & 3;
    const int lo = std::min(c, j), hi = std::max(c, j);
    const Vector2 a = points[static_cast<std::size_t>(lo)], b = points[static_cast<std::size_t>(hi)];
    if (state != kSlotUnknown && (word >> 2) != cutOutEpoch_ &&
        !AnswerStands(state == kSlotClear, static_cast<std::uint16_t>(word >> 2), a, b))
      state = kSlotUnknown;
    if (state == kSlotUnknown)
      state = !NearCutOut(a, b) || LineClearOnAreas(a, b, pathOfNode(lo), pathOfNode(hi)) ? kSlotClear
                                                                                          : kSlotBlocked;
    word = static_cast<std::uint16_t>(cutOutEpoch_ << 2 | state);
    return state == kSlotClear;
  };
  auto length = [&](int u, int v) {
    const int lo = std::min(u, v), hi = std::max(u, v);
    return (points[static_cast<std::size_t>(hi)] - points[static_cast<std::size_t>(lo)]).Length();
  };
  std::vector<double>& straight = straight_;
  straight.assign(static_cast<std::size_t>(count), -1.0);
  auto estimate = [&](int j) {
    double& known = straight[static_cast<std::size_t>(j)];
    if (known < 0) known = Straight(points[static_cast<std::size_t>(j)], points[1]);
    return known;
  };
  // The cut-out points within the ends' ellipse of `limit`: no path through the others is that short, so
  // the searches would drop every edge to them. Worked out once per limit.
  std::vector<int>& cutOutsWithin = cutOutsWithin_;
  double cutOutsWithinLimit = -1.0;
  auto cutOutPointsWithin = [&](double limit) -> const std::vector<int>& {
    if (limit == cutOutsWithinLimit) return cutOutsWithin;
    cutOutsWithinLimit = limit;
    cutOutsWithin.clear();
    // Room for the float sums of the searches' distances.
    const double reach = limit + 1e-3 + 1e-5 * std::abs(limit);
    for (int j = cutStart; j < count; ++j)
      if (!std::isfinite(limit) ||
          Straight(points[0], points[static_cast<std::size_t>(j)]) + estimate(j) <= reach)
        cutOutsWithin.push_back(j);
    return cutOutsWithin;
  };
  // f(j, weight, tested later) for every possible edge from node c at `distance`, leaving out some with
  // distance + weight + estimate beyond `limit`.
  auto forEachNeighbour = [&](int c, float distance, double limit, auto&& f) {
    // From an end or a cut-out point every other point may be in sight: only those the limit leaves.
    auto allPoints = [&](int from) {
      ForVerticesInEllipse(graph, points[static_cast<std::size_t>(c)], points[1], limit - distance,
                           [&](int v) {
                             if (v + 2 != c) f(v + 2, length(c, v + 2), true);
                           });
      for (int j : cutOutPointsWithin(limit))
        if (j != c && j >= from) f(j, length(c, j), true);
    };
    if (c == 0) {
      f(1, length(0, 1), true);
      allPoints(1);
      return;
    }
    f(1, length(1, c), true);
    if (c >= cutStart) {
      allPoints(2);
      return;
    }
    ForNeighbourSlotsToward(graph, c - 2, points[static_cast<std::size_t>(c)], points[1], limit - distance,
                            [&](std::int32_t from, std::int32_t to) {
                              for (std::int32_t e = from; e < to; ++e) {
                                const Neighbour& nb = graph.neighbours[static_cast<std::size_t>(e)];
                                const int j = nb.vertex + 2;
                                if (cutOuts && !slotClear(e, c, j)) continue;
                                f(j, nb.weight, false);
                              }
                            });
    for (int j : cutOutPointsWithin(limit)) f(j, length(c, j), true);
  };

  // Whether the points an end reaches (lines are clear both ways) are few and leave out the other end: then
  // there is no path, found without a search over everything that would show it. Gives up past `cap`
  // points. The graph's lines cost nothing and are followed first; lines still to test are tried only
  // while the points reached so far are fewer than the cap, an end's own the nearest first. Rarely run:
  // kept out of line, where it does not slow the searches' code.
  std::vector<char>& walled = reached_;
  std::vector<int>& pending = pending_;
  std::vector<int>& toTest = toTest_;
  auto walledIn = [&](int end, int other, int cap) __attribute__((noinline, cold)) {
    walled.assign(static_cast<std::size_t>(count), 0);
    pending.clear();
    toTest.assign(1, end);
    walled[static_cast<std::size_t>(end)] = 1;
    int reachedCount = 1;
    bool escapes = false;
    auto add = [&](int j) {
      walled[static_cast<std::size_t>(j)] = 1;
      escapes = j == other || ++reachedCount > cap;
      pending.push_back(j);
      toTest.push_back(j);
    };
    // Follows the graph's lines from what was reached.
    auto flood = [&] {
      while (!pending.empty() && !escapes) {
        const int c = pending.back();
        pending.pop_back();
        if (c <= 1 || c >= cutStart) continue;
        forEachNeighbour(c, 0.f, kInfinity, [&](int j, float, bool untested) {
          if (!untested && !escapes && !walled[static_cast<std::size_t>(j)]) add(j);
        });
      }
    };
    auto tryLine = [&](int c, int j) {
      if (escapes || j == c || walled[static_cast<std::size_t>(j)] || !clear(c, j)) return;
      add(j);
      flood();
    };
    for (std::size_t next = 0; next < toTest.size() && !escapes; ++next) {
      const int c = toTest[next];
      if (c <= 1 || c >= cutStart) {
        // An end or a cut-out point may see any point: the vertices near it first.
        const Vector2 at = points[static_cast<std::size_t>(c)];
        ForVerticesInEllipse(graph, at, at + Vector2{1e-3f, 0.f}, 2.0, [&](int v) { tryLine(c, v + 2); });
        for (int j = 0; j < count && !escapes; ++j) tryLine(c, j);
        continue;
      }
      tryLine(c, other);
      for (int j = cutStart; j < count && !escapes; ++j) tryLine(c, j);
    }
    return !escapes;
  };
  // A first search towards the target, for a bound on the path's length. It looks only at paths up to a
  // limit a little longer than the straight line, and widens it when none is found within it.
  auto openAfter = [](const Open& x, const Open& y) { return x.key > y.key; };
  std::vector<Open>& open = open_;
  std::vector<float>& best = best_;
  std::vector<char>& closed = closed_;
  const double direct = estimate(0);
  // In a small room a wider first ellipse costs less than a second round; in a large one, the reverse.
  double limit = graph.vertexCount <= kSmallGraph ? direct * 1.05 + 0.1 : direct * 1.01 + 0.03;
  double bound = -1.0;
  int failedRounds = 0;
  for (;;) {
    bool limited = false;
    open.clear();
    best.assign(static_cast<std::size_t>(count), kInfinity);
    closed.assign(static_cast<std::size_t>(count), 0);
    closed[0] = 1;
    auto push = [&](int from, float distance, int j, float w, bool untested) {
      if (closed[static_cast<std::size_t>(j)]) return;
      const float d = distance + w;
      if (!(d < best[static_cast<std::size_t>(j)])) return;
      const double key = double(d) + estimate(j);
      if (key > limit) {
        limited = true;
        return;
      }
      if (!untested) best[static_cast<std::size_t>(j)] = d;
      open.push_back({static_cast<float>(key), d, j, from * 2 + (untested ? 1 : 0)});
    };
    forEachNeighbour(0, 0.f, limit, [&](int j, float w, bool untested) { push(0, 0.f, j, w, untested); });
    // Whatever the grid left out lies beyond the limit.
    if (std::isfinite(limit)) limited = true;
    std::make_heap(open.begin(), open.end(), openAfter);
    while (!open.empty()) {
      std::pop_heap(open.begin(), open.end(), openAfter);
      const Open e = open.back();
      open.pop_back();
      if (closed[static_cast<std::size_t>(e.node)]) continue;
      if (e.Untested() && !clear(e.Pred(), e.node)) continue;
      closed[static_cast<std::size_t>(e.node)] = 1;
      if (e.node == 1) {
        bound = e.distance;
        break;
      }
      forEachNeighbour(e.node, e.distance, limit, [&](int j, float w, bool untested) {
        const std::size_t before = open.size();
        push(e.node, e.distance, j, w, untested);
        if (open.size() > before) std::push_heap(open.begin(), open.end(), openAfter);
      });
    }
    if (bound >= 0 || !limited) break;
    limit = limit > direct * 4 + 16 ? kInfinity : direct + (limit - direct) * 4;
    // After two rounds without a path: an end walled in has none.
    const int cap = std::clamp(count / 8, 8, kWalledInCap);
    if (++failedRounds == 2 && (walledIn(1, 0, cap) || walledIn(0, 1, cap))) break;
  }
  // Room for the float sums along different paths.
  bound = bound * (1 + 1e-4) + 1e-4;

  // The exact search: nodes in the reference's order, leaving out what cannot be on the path.
  auto itemAfter = [](const Item& x, const Item& y) {
    if (x.distance != y.distance) return x.distance > y.distance;
    if (x.node != y.node) return x.node > y.node;
    return x.predOrder > y.predOrder;
  };
  std::vector<Item>& queue = queue_;
  queue.clear();
  std::vector<int>& order = order_;
  order.assign(static_cast<std::size_t>(count), -1);
  std::vector<int>& pred = pred_;
  pred.assign(static_cast<std::size_t>(count), -1);
  best.assign(static_cast<std::size_t>(count), kInfinity);  // the best tested distance queued per node
  int visits = 0;
  auto expand = [&](int c, float distance) {
    const int cOrder = order[static_cast<std::size_t>(c)];
    forEachNeighbour(c, distance, bound, [&](int j, float w, bool untested) {
      if (order[static_cast<std::size_t>(j)] >= 0) return;
      const float d = distance + w;
      // An equal distance from a later node never takes over; a larger one never counts.
      if (!(d < best[static_cast<std::size_t>(j)])) return;
      if (double(d) + estimate(j) > bound) return;
      if (!untested) best[static_cast<std::size_t>(j)] = d;
      queue.push_back({d, j, cOrder, c * 2 + (untested ? 1 : 0)});
      std::push_heap(queue.begin(), queue.end(), itemAfter);
    });
  };
  order[0] = visits++;
  expand(0, 0.f);
  bool reached = false;
  while (!queue.empty()) {
    std::pop_heap(queue.begin(), queue.end(), itemAfter);
    const Item e = queue.back();
    queue.pop_back();
    if (order[static_cast<std::size_t>(e.node)] >= 0) continue;
    if (e.Untested() && !clear(e.Pred(), e.node)) continue;
    order[static_cast<std::size_t>(e.node)] = visits++;
    pred[static_cast<std::size_t>(e.node)] = e.Pred();
    if (e.node == 1) {
      reached = true;
      break;
    }
    expand(e.node, e.distance);
  }
  if (!reached) return {};
  std::vector<int> path;
  for (int node = 1; node != -1; node = pred[static_cast<std::size_t>(node)]) {
    path.push_back(node);
    if (node == 0) break;
  }
  std::reverse(path.begin(), path.end());
  return path;
}

std::size_t PolygonNavigator::MemoryBytes() const {
  std::size_t bytes = 0;
  for (const Graph& graph : graphs_)
    bytes += graph.offsets.capacity() * sizeof(std::int32_t) +
             graph.neighbours.capacity() * sizeof(Neighbour) + graph.angles.capacity() * sizeof(float) +
             graph.nearest.capacity() * sizeof(float) + graph.cellStarts.capacity() * sizeof(std::int32_t) +
             graph.cellVertices.capacity() * sizeof(std::int32_t);
  for (const Probes* probes : {&probes_, &baseProbes_})
    for (const auto& probe : probes->byArea)
      if (probe) bytes += probe->MemoryBytes();
  return bytes;
}

}  // namespace PX
